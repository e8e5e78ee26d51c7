#pragma once

#include "runtime/core/Units.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The messages of simulator_link.proto. Each lists its fields for Codec.h, in the order of their numbers: a plain
/// member is a required field, an optional one an optional field, a vector a repeated field.
namespace lunko::protocol {

// NOLINTBEGIN(bugprone-macro-parentheses): `name` is a member, which parentheses would not leave one.
#define LUNKO_OPTIONAL_FIELD(Type, name, Name)                                                                         \
    std::optional<Type> name;                                                                                          \
    bool has##Name() const                                                                                             \
    {                                                                                                                  \
        return name.has_value();                                                                                       \
    }                                                                                                                  \
    void clear##Name()                                                                                                 \
    {                                                                                                                  \
        name.reset();                                                                                                  \
    }
// NOLINTEND(bugprone-macro-parentheses)

struct Message {
    /// The fields that came with unknown numbers, as they came. They go out again after the known ones.
    Bytes unknownFields;
};

// A field of an enumeration holds whatever number was received. `namesOf` gives the names from 1 up.

enum class SimToAppMessageType : std::int32_t {
    UPDATE_BUTTON_STATE = 1,
    UPDATE_ACCELEROMETER,
    UPDATE_PIEZO,
    CHANGE_DISCRETE_TILT,
    UPDATE_CONTINUOUS_TILT,
    SHAKE,
    UPDATE_HOTSPOT,
    UPDATE_RFID,
    UPDATE_POTENTIOMETER,
};

inline std::vector<std::string_view> namesOf(SimToAppMessageType)
{
    return {"UPDATE_BUTTON_STATE",    "UPDATE_ACCELEROMETER",
            "UPDATE_PIEZO",           "CHANGE_DISCRETE_TILT",
            "UPDATE_CONTINUOUS_TILT", "SHAKE",
            "UPDATE_HOTSPOT",         "UPDATE_RFID",
            "UPDATE_POTENTIOMETER"};
}

enum class AppToSimMessageType : std::int32_t { SET_LEDS_STATE = 1 };

inline std::vector<std::string_view> namesOf(AppToSimMessageType)
{
    return {"SET_LEDS_STATE"};
}

enum class DiscreteTiltType : std::int32_t {
    TILT_HORIZONTAL_MIDDLE = 1,
    TILT_VERTICAL_MIDDLE,
    TILT_UP,
    TILT_DOWN,
    TILT_RIGHT,
    TILT_LEFT,
};

inline std::vector<std::string_view> namesOf(DiscreteTiltType)
{
    return {"TILT_HORIZONTAL_MIDDLE", "TILT_VERTICAL_MIDDLE", "TILT_UP", "TILT_DOWN", "TILT_RIGHT", "TILT_LEFT"};
}

enum class UpdateHotspotType : std::int32_t { TAG_UPDATE_ATTACH = 1, TAG_UPDATE_DETACH };

inline std::vector<std::string_view> namesOf(UpdateHotspotType)
{
    return {"TAG_UPDATE_ATTACH", "TAG_UPDATE_DETACH"};
}

enum class UpdateRFIDType : std::int32_t { TAG_UPDATE_READ = 1, TAG_UPDATE_REMOVE };

inline std::vector<std::string_view> namesOf(UpdateRFIDType)
{
    return {"TAG_UPDATE_READ", "TAG_UPDATE_REMOVE"};
}

// Pairing

struct ProtocolVersion : Message {
    static constexpr std::string_view NAME = "ProtocolVersion";

    std::string current = "2.0.0";

    static void fields(auto& self, auto field) { field(1, "current", self.current); }
};

struct AppIdentifyMessage : Message {
    static constexpr std::string_view NAME = "AppIdentifyMessage";

    std::string protocolVersion;
    std::string clientName;
    std::string projectId;
    std::string sdkVersion;

    static void fields(auto& self, auto field)
    {
        field(1, "protocolVersion", self.protocolVersion);
        field(2, "clientName", self.clientName);
        field(3, "projectId", self.projectId);
        field(6, "sdkVersion", self.sdkVersion);
    }
};

struct PairedResponseToApp : Message {
    static constexpr std::string_view NAME = "PairedResponseToApp";

    LUNKO_OPTIONAL_FIELD(std::string, simulationSessionID, SimulationSessionID)
    LUNKO_OPTIONAL_FIELD(std::string, toyConfig, ToyConfig)
    bool isPaired = false;
    LUNKO_OPTIONAL_FIELD(std::string, errorMessage, ErrorMessage)

    static void fields(auto& self, auto field)
    {
        field(1, "simulationSessionID", self.simulationSessionID);
        field(2, "toyConfig", self.toyConfig);
        field(3, "isPaired", self.isPaired);
        field(4, "errorMessage", self.errorMessage);
    }
};

// Updates, each for the controller of its alias

struct UpdateButtonStateMessage : Message {
    static constexpr std::string_view NAME = "UpdateButtonStateMessage";

    std::string alias;
    bool state = false;

    static void fields(auto& self, auto field)
    {
        field(1, "alias", self.alias);
        field(2, "state", self.state);
    }
};

struct UpdateAccelerometerMessage : Message {
    static constexpr std::string_view NAME = "UpdateAccelerometerMessage";

    std::string alias;
    double x = 0;
    double y = 0;
    double z = 0;
    std::int32_t timestamp = 0;

    static void fields(auto& self, auto field)
    {
        field(1, "alias", self.alias);
        field(2, "x", self.x);
        field(3, "y", self.y);
        field(4, "z", self.z);
        field(5, "timestamp", self.timestamp);
    }
};

struct UpdatePiezoMessage : Message {
    static constexpr std::string_view NAME = "UpdatePiezoMessage";

    std::string alias;
    std::int32_t value = 0;

    static void fields(auto& self, auto field)
    {
        field(1, "alias", self.alias);
        field(2, "value", self.value);
    }
};

struct ChangeDiscreteTiltMessage : Message {
    static constexpr std::string_view NAME = "ChangeDiscreteTiltMessage";

    std::string alias;
    DiscreteTiltType type{};

    static void fields(auto& self, auto field)
    {
        field(1, "alias", self.alias);
        field(2, "type", self.type);
    }
};

struct UpdateContinuousTiltMessage : Message {
    static constexpr std::string_view NAME = "UpdateContinuousTiltMessage";

    std::string alias;
    double horizontalAngle = 0;
    double verticalAngle = 0;
    std::int32_t timestamp = 0;

    static void fields(auto& self, auto field)
    {
        field(1, "alias", self.alias);
        field(2, "horizontalAngle", self.horizontalAngle);
        field(3, "verticalAngle", self.verticalAngle);
        field(4, "timestamp", self.timestamp);
    }
};

struct ShakeMessage : Message {
    static constexpr std::string_view NAME = "ShakeMessage";

    std::string alias;

    static void fields(auto& self, auto field) { field(1, "alias", self.alias); }
};

struct UpdateHotspotMessage : Message {
    static constexpr std::string_view NAME = "UpdateHotspotMessage";

    std::string alias;
    std::string hotspot;
    std::string tag;
    UpdateHotspotType type{};

    static void fields(auto& self, auto field)
    {
        field(1, "alias", self.alias);
        field(2, "hotspot", self.hotspot);
        field(3, "tag", self.tag);
        field(4, "type", self.type);
    }
};

struct UpdateRFIDMessage : Message {
    static constexpr std::string_view NAME = "UpdateRFIDMessage";

    std::string alias;
    std::string rfid;
    std::string tag;
    UpdateRFIDType type{};

    static void fields(auto& self, auto field)
    {
        field(1, "alias", self.alias);
        field(2, "rfid", self.rfid);
        field(3, "tag", self.tag);
        field(4, "type", self.type);
    }
};

struct UpdatePotentiometerMessage : Message {
    static constexpr std::string_view NAME = "UpdatePotentiometerMessage";

    std::string alias;
    std::int32_t value = 0;

    static void fields(auto& self, auto field)
    {
        field(1, "alias", self.alias);
        field(2, "value", self.value);
    }
};

struct SimToAppMessage : Message {
    static constexpr std::string_view NAME = "SimToAppMessage";

    SimToAppMessageType type{};
    LUNKO_OPTIONAL_FIELD(UpdateButtonStateMessage, updateButtonStateMessage, UpdateButtonStateMessage)
    LUNKO_OPTIONAL_FIELD(UpdateAccelerometerMessage, updateAccelerometerMessage, UpdateAccelerometerMessage)
    LUNKO_OPTIONAL_FIELD(UpdatePiezoMessage, updatePiezoMessage, UpdatePiezoMessage)
    LUNKO_OPTIONAL_FIELD(ChangeDiscreteTiltMessage, changeDiscreteTiltMessage, ChangeDiscreteTiltMessage)
    LUNKO_OPTIONAL_FIELD(UpdateContinuousTiltMessage, updateContinuousTiltMessage, UpdateContinuousTiltMessage)
    LUNKO_OPTIONAL_FIELD(ShakeMessage, shakeMessage, ShakeMessage)
    LUNKO_OPTIONAL_FIELD(UpdateHotspotMessage, updateHotspotMessage, UpdateHotspotMessage)
    LUNKO_OPTIONAL_FIELD(UpdateRFIDMessage, updateRFIDMessage, UpdateRFIDMessage)
    LUNKO_OPTIONAL_FIELD(UpdatePotentiometerMessage, updatePotentiometerMessage, UpdatePotentiometerMessage)

    static void fields(auto& self, auto field)
    {
        field(1, "type", self.type);
        field(10, "updateButtonStateMessage", self.updateButtonStateMessage);
        field(11, "updateAccelerometerMessage", self.updateAccelerometerMessage);
        field(12, "updatePiezoMessage", self.updatePiezoMessage);
        field(13, "changeDiscreteTiltMessage", self.changeDiscreteTiltMessage);
        field(14, "updateContinuousTiltMessage", self.updateContinuousTiltMessage);
        field(15, "shakeMessage", self.shakeMessage);
        field(16, "updateHotspotMessage", self.updateHotspotMessage);
        field(17, "updateRFIDMessage", self.updateRFIDMessage);
        field(18, "updatePotentiometerMessage", self.updatePotentiometerMessage);
    }
};

// Commands

struct LEDState : Message {
    static constexpr std::string_view NAME = "LEDState";

    std::string alias;
    double brightness = 0;

    static void fields(auto& self, auto field)
    {
        field(1, "alias", self.alias);
        field(2, "brightness", self.brightness);
    }
};

struct SetLEDsStateMessage : Message {
    static constexpr std::string_view NAME = "SetLEDsStateMessage";

    std::string alias;
    std::vector<LEDState> ledsState;

    static void fields(auto& self, auto field)
    {
        field(1, "alias", self.alias);
        field(2, "ledsState", self.ledsState);
    }
};

struct AppToSimMessage : Message {
    static constexpr std::string_view NAME = "AppToSimMessage";

    AppToSimMessageType type{};
    LUNKO_OPTIONAL_FIELD(SetLEDsStateMessage, setLEDsStateMessage, SetLEDsStateMessage)

    static void fields(auto& self, auto field)
    {
        field(1, "type", self.type);
        field(10, "setLEDsStateMessage", self.setLEDsStateMessage);
    }
};

// The simulator's side of pairing, which the SDK never meets

struct SimIdentifyMessage : Message {
    static constexpr std::string_view NAME = "SimIdentifyMessage";

    std::string projectId;

    static void fields(auto& self, auto field) { field(1, "projectId", self.projectId); }
};

struct WaitingAppClientInfo : Message {
    static constexpr std::string_view NAME = "WaitingAppClientInfo";

    std::string clientId;
    std::string clientName;

    static void fields(auto& self, auto field)
    {
        field(1, "clientId", self.clientId);
        field(2, "clientName", self.clientName);
    }
};

struct WaitingAppClientsList : Message {
    static constexpr std::string_view NAME = "WaitingAppClientsList";

    std::vector<WaitingAppClientInfo> waitingClients;

    static void fields(auto& self, auto field) { field(1, "waitingClients", self.waitingClients); }
};

struct PairWithAppRequest : Message {
    static constexpr std::string_view NAME = "PairWithAppRequest";

    std::string appClientId;

    static void fields(auto& self, auto field) { field(1, "appClientId", self.appClientId); }
};

struct PairedResponseToSim : Message {
    static constexpr std::string_view NAME = "PairedResponseToSim";

    bool isPaired = false;
    std::string simulationSessionID;
    LUNKO_OPTIONAL_FIELD(std::string, errorMessage, ErrorMessage)

    static void fields(auto& self, auto field)
    {
        field(1, "isPaired", self.isPaired);
        field(2, "simulationSessionID", self.simulationSessionID);
        field(3, "errorMessage", self.errorMessage);
    }
};

#undef LUNKO_OPTIONAL_FIELD

} // namespace lunko::protocol
