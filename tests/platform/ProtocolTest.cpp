/*
 * Checks the message codec and the framing against two standards: what protoc makes of the same
 * schema, and bytes written out by hand. Texts go through protoc into our decoder and back; the
 * bytes by hand cover unknown fields, malformed input and frames that arrive in pieces.
 */
#include "Protoc.h"
#include "platform/creator/protocol/Codec.h"
#include "platform/creator/protocol/Frames.h"

#include <gmock/gmock.h>

#include <sstream>

namespace lunko::testing {
namespace {

using namespace protocol;
using ::testing::StrEq;
using ::testing::ThrowsMessage;

// Needs blanks between the bytes: each token is read as one hexadecimal number and cut to a char,
// so "0a 01" gives two bytes but "0a01" just one.
Bytes hex(const std::string& digits)
{
    Bytes bytes;
    std::istringstream input(digits);
    for (int byte = 0; input >> std::hex >> byte;)
        bytes += static_cast<char>(byte);
    return bytes;
}

/// We read what protoc writes as it reads it itself, and write the same bytes.
template <class M>
void expectAgreement(std::string_view text)
{
    const Bytes theirs = protoc::encode(M::NAME, text);
    const M message = decode<M>(theirs);
    EXPECT_EQ(toTextFormat(message), protoc::decode(M::NAME, theirs));
    EXPECT_EQ(encode(message), theirs) << M::NAME;
}

TEST(ProtocolTest, EveryMessageAgreesWithProtoc)
{
    expectAgreement<ProtocolVersion>(R"(current: "2.1.0")");
    // The raw string leaves \n and \" for protoc to unescape, so projectId holds a real line break
    // and quote, which toTextFormat() must escape again.
    expectAgreement<AppIdentifyMessage>(R"(protocolVersion: "a" clientName: "b" projectId: "é\n\"" sdkVersion: "")");
    expectAgreement<PairedResponseToApp>(
        R"(simulationSessionID: "s" toyConfig: "{}" isPaired: false errorMessage: "")");
    expectAgreement<PairedResponseToApp>("isPaired: true");
    expectAgreement<SimToAppMessage>(R"(
        type: UPDATE_POTENTIOMETER
        updateButtonStateMessage { alias: "a" state: true }
        updateAccelerometerMessage { alias: "b" x: 0.5 y: -1 z: 9.8 timestamp: -2147483648 }
        updatePiezoMessage { alias: "c" value: -1 }
        changeDiscreteTiltMessage { alias: "d" type: TILT_LEFT }
        updateContinuousTiltMessage { alias: "e" horizontalAngle: 12.5 verticalAngle: -90 timestamp: 2147483647 }
        shakeMessage { alias: "f" }
        updateHotspotMessage { alias: "g" hotspot: "shop" tag: "chef" type: TAG_UPDATE_DETACH }
        updateRFIDMessage { alias: "h" rfid: "r" tag: "t" type: TAG_UPDATE_REMOVE }
        updatePotentiometerMessage { alias: "i" value: 300 })");
    expectAgreement<AppToSimMessage>(R"(type: SET_LEDS_STATE setLEDsStateMessage {
        alias: "L" ledsState { alias: "b" brightness: 0 } ledsState { alias: "a" brightness: 0.25 } })");
    expectAgreement<SetLEDsStateMessage>(R"(alias: "L")");
    expectAgreement<SimIdentifyMessage>(R"(projectId: "p")");
    expectAgreement<WaitingAppClientsList>(R"(waitingClients { clientId: "1" clientName: "a" })");
    expectAgreement<PairWithAppRequest>(R"(appClientId: "1")");
    expectAgreement<PairedResponseToSim>(R"(isPaired: true simulationSessionID: "s" errorMessage: "e")");
}

TEST(ProtocolTest, FramesAreTheBytesThatSimulatorsExpect)
{
    SimToAppMessage press{.type = SimToAppMessageType::UPDATE_BUTTON_STATE};
    press.updateButtonStateMessage = UpdateButtonStateMessage{.alias = "Button", .state = true};
    // 14 bytes follow the length. 08 01 is field 1 with value 1; 52 is field 10 with a length (10
    // * 8 + 2), here 10 bytes: 0a 06 and "Button", then 10 01 for the state.
    EXPECT_EQ(frameOf(encode(press)), hex("0e 08 01 52 0a 0a 06 42 75 74 74 6f 6e 10 01"));

    AppToSimMessage light{.type = AppToSimMessageType::SET_LEDS_STATE};
    light.setLEDsStateMessage = SetLEDsStateMessage{.alias = "L", .ledsState = {{.alias = "a", .brightness = 1}}};
    EXPECT_EQ(frameOf(encode(light)), hex("15 08 01 52 11 0a 01 4c 12 0c 0a 01 61 11 00 00 00 00 00 00 f0 3f"));
}

TEST(ProtocolTest, DecodingForgivesWhatIsMissingOrUnknown)
{
    // 80 02 is the varint 256: its low byte is zero, yet the flag must read as true.
    const auto answer = decode<PairedResponseToApp>(hex("18 80 02"));
    EXPECT_TRUE(answer.isPaired);
    EXPECT_FALSE(answer.hasToyConfig());
    EXPECT_FALSE(decode<PairedResponseToApp>("").isPaired);

    // Fields 5, 6, 7 and 5 again are unknown to this message. They are kept byte for byte and
    // written behind the known fields, which go out in order of number however they came.
    const Bytes unknown = hex("28 07 35 01 02 03 04 3a 01 78 28 08");
    const auto update = decode<ChangeDiscreteTiltMessage>(unknown + hex("10 09 0a 01 61"));
    EXPECT_EQ(update.type, DiscreteTiltType{9});
    EXPECT_EQ(encode(update), hex("0a 01 61 10 09") + unknown);
}

TEST(ProtocolTest, DecodingRefusesWhatIsMalformed)
{
    EXPECT_THAT([] { decode<UpdateButtonStateMessage>(hex("0a 01 61 0a 01 62")); },
                ThrowsMessage<Error>(StrEq("Bad data format: UpdateButtonStateMessage.alias cannot be set twice.")));

    // In the third case the missing byte does exist, but behind the nested message: its length of
    // 2 ends after 0a 01, so the text must not borrow 61 from the parent.
    const std::pair<const char*, const char*> CASES[] = {
        {"08", "a key without a value"},
        {"52 05 0a 01 61", "a length past the end"},
        {"52 02 0a 01 61 08 01", "a field that runs out of its nested message"},
        {"2b", "a group"},
        {"0a 01 01", "a text where a number belongs"},
        {"50 01", "a number where a message belongs"},
    };
    for (const auto& [digits, fault] : CASES)
        EXPECT_THROW(decode<SimToAppMessage>(hex(digits)), BadDataFormat) << fault;
}

TEST(ProtocolTest, TheFrameReaderKeepsItsPlaceInTheStream)
{
    FrameReader reader;
    reader.append(hex("81 80 80 80 80 80 80 80 80 80 80 01 61 00"));
    EXPECT_EQ(reader.next(), "a") << "only the low 32 bits of a length count";
    EXPECT_EQ(reader.next(), "");

    // The length alone condemns the frame, before its body is there. The error comes once; the
    // rest is then skipped as it arrives. As the body is all ones, a reader that lost its place
    // would find frames of one byte in it.
    const Bytes tooLong = frameOf(Bytes(FrameReader::MAX_FRAME_SIZE + 1, 1));
    reader.append(tooLong.substr(0, 100));
    EXPECT_THROW(reader.next(), BadDataFormat);
    EXPECT_EQ(reader.next(), std::nullopt);
    reader.append(tooLong.substr(100) + frameOf("next"));
    EXPECT_EQ(reader.next(), "next");
    EXPECT_EQ(reader.next(), std::nullopt);
}

} // namespace
} // namespace lunko::testing
