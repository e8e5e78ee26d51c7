/*
 * Answers a request with a file's bytes, streamed in chunks so that a large video need not fit in
 * memory. `respondWithFile` first checks the path and the size, then turns each requested range
 * into plain bounds with `resolve`, and last hands the library a provider that calls `readBytes`
 * for each piece. The provider runs after the function has returned, so it owns the open stream. A
 * refusal empties the request's ranges, since the library would still apply them to the answer.
 */
#include "tools/server/FileResponse.h"

#include <fstream>
#include <optional>
#include <utility>

namespace lunko::tools {
namespace {

namespace fs = std::filesystem;

// The most that one call of the provider reads. A file of 600 KiB goes out as 256, 256 and 88 KiB.
constexpr std::size_t CHUNK_SIZE = 256 * 1024;

// The extension is compared with its case, so "a.PNG" gets the general binary type.
std::string mediaTypeOf(const fs::path& file)
{
    static const std::map<std::string, std::string> TYPES = {
        {".json", "application/json"}, {".mp3", "audio/mpeg"}, {".mp4", "video/mp4"},
        {".png", "image/png"},         {".jpg", "image/jpeg"}, {".html", "text/html; charset=utf-8"}};
    const auto found = TYPES.find(file.extension().string());
    return found == TYPES.end() ? "application/octet-stream" : found->second;
}

// An absolute path would replace the folder when joined to it, and a NUL would end the path early
// in the system call. Whole components are compared, so "a..b" passes and "a/../b" does not.
bool staysInside(const fs::path& path)
{
    return path.is_relative() && path.native().find('\0') == std::string::npos &&
           std::ranges::none_of(path, [](const fs::path& part) { return part == ".."; });
}

/// The first and last byte of a range within a file, or none when it lies outside. -1 stands for an open end.
std::optional<httplib::Range> resolve(httplib::Range range, ssize_t size)
{
    auto [first, last] = range;
    // A negative first means the last N bytes, with N in `last`. For 500 of 1000 bytes, first
    // becomes 500 and `last` becomes -1, an open end, which the next step turns into 999. Asking
    // for more than the file has starts at 0.
    if (first < 0)
        first = std::max<ssize_t>(0, size - std::exchange(last, -1));
    last = last < 0 ? size - 1 : std::min(last, size - 1);
    // In a file of 1000 bytes, 200 to 5000 becomes 200 to 999, while a start at 1000 gives none.
    // An empty file has no valid range.
    return first <= last ? std::optional(httplib::Range(first, last)) : std::nullopt;
}

std::string readBytes(std::ifstream& stream, std::size_t offset, std::size_t length)
{
    std::string bytes(length, '\0');
    stream.seekg(static_cast<std::streamoff>(offset)).read(bytes.data(), static_cast<std::streamsize>(length));
    // A read that meets the end of the file gives fewer bytes, possibly none.
    bytes.resize(static_cast<std::size_t>(stream.gcount()));
    return bytes;
}

} // namespace

void respondWithFile(const fs::path& folder, const std::string& relativePath, httplib::Request& request,
                     httplib::Response& response)
{
    const fs::path file = folder / relativePath;
    std::error_code error;
    // On failure `file_size` returns the largest unsigned value, which the cast makes -1, so a
    // missing file and a refused path take the same branch below.
    const auto size = staysInside(relativePath) ? static_cast<ssize_t>(fs::file_size(file, error)) : -1;
    if (size < 0) {
        request.ranges.clear();
        response.status = 404;
        return;
    }

    // The library cuts the ranges out of the body, but takes their bounds on trust.
    for (httplib::Range& range : request.ranges) {
        const auto bounds = resolve(range, size);
        // One range outside the file refuses the whole request, even if the others are valid.
        if (!bounds) {
            request.ranges.clear();
            response.status = 416;
            return;
        }
        range = *bounds;
    }

    response.set_header("Accept-Ranges", "bytes");
    // An empty file has nothing for the provider to give, and the provider treats an empty read as
    // a failure.
    if (size == 0)
        return response.set_content("", mediaTypeOf(file));
    // Shared because the provider is kept in a `std::function`, which must be copyable, and a
    // stream is not.
    const auto stream = std::make_shared<std::ifstream>(file, std::ios::binary);
    response.set_content_provider(static_cast<std::size_t>(size), mediaTypeOf(file),
                                  [stream](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                      const auto bytes = readBytes(*stream, offset, std::min(length, CHUNK_SIZE));
                                      // Returning false ends the transfer, as when the file has
                                      // become shorter than the size already announced.
                                      return !bytes.empty() && sink.write(bytes.data(), bytes.size());
                                  });
}

} // namespace lunko::tools
