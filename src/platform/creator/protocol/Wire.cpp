#include "platform/creator/protocol/Wire.h"

#include <protozero/pbf_reader.hpp>
#include <protozero/pbf_writer.hpp>

namespace lunko::protocol {
namespace {

using protozero::pbf_wire_type;

protozero::pbf_tag_type tagOf(int number)
{
    return static_cast<protozero::pbf_tag_type>(number);
}

protozero::pbf_reader readerAtValue(const WireField& field, pbf_wire_type wireType)
{
    protozero::pbf_reader reader(field.encoded().data(), field.encoded().size());
    if (!reader.next() || !reader.has_wire_type(wireType))
        throw BadDataFormat("field " + std::to_string(field.number()) + " has the wrong wire type.");
    return reader;
}

} // namespace

void writeField(Bytes& output, int number, std::string_view value)
{
    protozero::pbf_writer(output).add_bytes(tagOf(number), value.data(), value.size());
}

void writeField(Bytes& output, int number, double value)
{
    protozero::pbf_writer(output).add_double(tagOf(number), value);
}

void writeField(Bytes& output, int number, std::int32_t value)
{
    protozero::pbf_writer(output).add_int32(tagOf(number), value);
}

void writeField(Bytes& output, int number, bool value)
{
    protozero::pbf_writer(output).add_bool(tagOf(number), value);
}

WireField WireField::take(std::string_view& message)
{
    try {
        protozero::pbf_reader reader(message.data(), message.size());
        reader.next();
        const auto number = static_cast<int>(reader.tag());
        reader.skip();

        const std::string_view encoded = message.substr(0, message.size() - reader.length());
        message.remove_prefix(encoded.size());
        return {number, encoded};
    } catch (const protozero::exception& error) {
        throw BadDataFormat(error.what());
    }
}

std::string_view WireField::asBytes() const
{
    const protozero::data_view bytes = readerAtValue(*this, pbf_wire_type::length_delimited).get_view();
    return {bytes.data(), bytes.size()};
}

double WireField::asDouble() const
{
    return readerAtValue(*this, pbf_wire_type::fixed64).get_double();
}

std::uint64_t WireField::asVarint() const
{
    return readerAtValue(*this, pbf_wire_type::varint).get_uint64();
}

} // namespace lunko::protocol
