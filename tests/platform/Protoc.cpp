/*
 * Hands one message at a time to the external protoc program through the shell, with its input,
 * output and complaints kept as files in a temporary folder. encode() and decode() differ only in
 * the action they pass to run().
 */
#include "Protoc.h"

#include "tools/common/Files.h"
#include "tools/common/TemporaryFolder.h"

#include <fmt/format.h>

#include <cstdlib>

namespace lunko::testing::protoc {
namespace {

std::string run(std::string_view action, std::string_view messageName, std::string_view input)
{
    const tools::TemporaryFolder folder;
    tools::writeFile(folder / "in", input);
    // Only the paths are quoted, so action and messageName must be plain words to the shell.
    const std::string command =
        fmt::format("protoc -I '{0}' --{1}=com.orvix.platform.creator.protocol.{2} simulator_link.proto"
                    " <'{3}/in' >'{3}/out' 2>'{3}/errors'",
                    LUNKO_PROTOCOL_FOLDER, action, messageName, folder.path().string());
    if (std::system(command.c_str()) != 0)
        throw std::runtime_error("protoc failed: " + tools::readFile(folder / "errors"));
    return tools::readFile(folder / "out");
}

} // namespace

Bytes encode(std::string_view messageName, std::string_view text)
{
    return run("encode", messageName, text);
}

std::string decode(std::string_view messageName, std::string_view bytes)
{
    return run("decode", messageName, bytes);
}

} // namespace lunko::testing::protoc
