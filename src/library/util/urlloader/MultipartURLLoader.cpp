/*
 * Builds a multipart/form-data body from variables and files and posts it, reporting the outcome
 * through signals. A synchronous load writes the whole body in one call; the stepwise way lets a
 * timer append one block of a file at a time to the same body, then marks it prepared. Changing
 * the variables or files discards that preparation. Both ways end in send, which replaces a
 * request under way and holds the loader until the request ends.
 */
#include "library/util/urlloader/MultipartURLLoader.h"

#include "library/util/Ensure.h"
#include "library/util/urlloader/Base64Encoder.h"
#include "runtime/Runtime.h"
#include "runtime/core/Random.h"

#include <algorithm>
#include <charconv>

namespace lunko {
namespace {

constexpr const char* CRLF = "\r\n";
constexpr std::size_t BOUNDARY_LENGTH = 32;
constexpr int BOUNDARY_LETTERS = 25;
constexpr Milliseconds STEP_DELAY = 10;

std::string formDecode(std::string_view text)
{
    std::string decoded;
    for (const char* next = text.begin(); next != text.end(); ++next) {
        unsigned char byte = *next == '+' ? ' ' : *next;
        // Reads at most two hex digits and stops on the last one, as the loop moves on by itself:
        // "%41" gives "A". Without a digit after it, the percent sign stays as it is, so "100%" is
        // unchanged.
        if (*next == '%')
            next = std::from_chars(next + 1, next + std::min<std::ptrdiff_t>(3, text.end() - next), byte, 16).ptr - 1;
        decoded += static_cast<char>(byte);
    }
    return decoded;
}

/// Takes from the text all up to the separator, and the separator.
std::string_view takeUntil(std::string_view& text, char separator)
{
    const std::string_view taken = text.substr(0, text.find(separator));
    // Without a separator the whole text is taken, and the limit keeps the removal from running
    // past its end.
    text.remove_prefix(std::min(taken.size() + 1, text.size()));
    return taken;
}

} // namespace

// The step timer repeats until it is stopped, while the send timer fires once for each start.
MultipartURLLoader::MultipartURLLoader()
    : _stepTimer(STEP_DELAY, Timer::ENDLESS, {this, &MultipartURLLoader::writeNextBlock}),
      _sendTimer(STEP_DELAY, 1, {this, &MultipartURLLoader::send})
{}

void MultipartURLLoader::onDestroy()
{
    // Cancels the request first; the clearing that follows also stops both timers, through
    // markUnprepared.
    stop();
    clearVariables();
    clearFiles();
    requestHeaders.clear();
    _body = {};
}

// The form

void MultipartURLLoader::setUserCredentials(const std::string& userCredentials)
{
    Ensure::stringHasValue(userCredentials, "No user credentials were provided");
    _credentials = userCredentials;
}

void MultipartURLLoader::addVariable(const std::string& name, std::string value)
{
    const auto known = std::ranges::find(_variables, name, &Fields::value_type::first);
    (known == _variables.end() ? _variables.emplace_back() : *known) = {name, std::move(value)};
    markUnprepared();
}

void MultipartURLLoader::addFile(Bytes fileContent, const std::string& fileName, std::string dataField,
                                 std::string contentType)
{
    // The file name alone identifies a file: the same name under another data field replaces the
    // earlier one.
    const auto known = std::ranges::find(_files, fileName, &FilePart::fileName);
    FilePart& part = known == _files.end() ? _files.emplace_back() : *known;
    part = {fileName, std::move(fileContent), std::move(dataField), std::move(contentType)};
    markUnprepared();
}

void MultipartURLLoader::clearVariables()
{
    _variables.clear();
    markUnprepared();
}

void MultipartURLLoader::clearFiles()
{
    _files.clear();
    markUnprepared();
}

const std::string& MultipartURLLoader::getBoundary()
{
    // Filled on first use and then kept, because the header and the body must name the same
    // boundary.
    while (_boundary.size() < BOUNDARY_LENGTH)
        _boundary += static_cast<char>('a' + runtime().random().below(BOUNDARY_LETTERS));
    return _boundary;
}

std::size_t MultipartURLLoader::totalSize() const
{
    std::size_t total = 0;
    for (const FilePart& file : _files)
        total += file.content.size();
    return total;
}

// The body

void MultipartURLLoader::writePartOpening(std::string_view name)
{
    _body += "--" + getBoundary() + CRLF + "Content-Disposition: form-data; name=\"" + lowBytesOf(name) + '"';
}

void MultipartURLLoader::writeVariables()
{
    // Every body starts here, so what an earlier or unfinished preparation wrote is dropped.
    _body.clear();
    for (const auto& [name, value] : _variables) {
        writePartOpening(name);
        _body.append(CRLF).append(CRLF).append(value).append(CRLF);
    }
}

void MultipartURLLoader::writeFileOpening(const FilePart& file)
{
    // The servers have always been sent this part, which has neither content nor a line end of its own.
    writePartOpening("Filename");
    _body.append(CRLF).append(CRLF);

    writePartOpening(file.dataField);
    _body += "; filename=\"" + file.fileName + '"' + CRLF;
    _body += "Content-Type: " + lowBytesOf(file.contentType) + CRLF + CRLF;
}

void MultipartURLLoader::writeClosing()
{
    // The two dashes after the boundary mark the end of the whole form: "--abc--" for the boundary
    // "abc".
    _body += "--" + getBoundary() + "--" + CRLF;
}

void MultipartURLLoader::load(const std::string& path, bool async)
{
    Ensure::stringHasValue(path, "You cant load without specifing PATH");
    _path = path;
    _isAsync = async;
    // A prepared body skips both branches and is sent as it stands.
    if (async && !_isPrepared)
        return beginPreparation(true);

    if (!async) {
        // A preparation still running would go on appending blocks to the body that is written
        // here.
        _stepTimer.stop();
        writeVariables();
        for (const FilePart& file : _files) {
            writeFileOpening(file);
            _body.append(file.content).append(CRLF);
        }
        writeClosing();
    }
    send();
}

// The stepwise mode

void MultipartURLLoader::prepareData()
{
    beginPreparation(false);
}

void MultipartURLLoader::startLoad()
{
    // Only load sets this flag and the path, so prepareData alone is not enough: a load with async
    // must have come before.
    Ensure::isTrue(_isAsync, "You can use this method only if loading asynchronous.");
    Ensure::isTrue(_isPrepared, "You should prepare data before sending when using asynchronous.");
    send();
}

void MultipartURLLoader::markUnprepared()
{
    // The steps index into the list of files, so they must not go on once it has changed. A
    // request already under way is left alone.
    _isPrepared = false;
    _stepTimer.stop();
    _sendTimer.stop();
}

void MultipartURLLoader::beginPreparation(bool sendsWhenPrepared)
{
    markUnprepared();
    _preparation = {.sendsWhenPrepared = sendsWhenPrepared};
    writeVariables();
    // Without files the preparation ends inside this call, so listeners hear of it before the
    // caller gets control back.
    if (_files.empty())
        finishPreparation();
    else
        _stepTimer.start();
}

// Appends one block of the current file. A file of 150,000 bytes takes three steps, of 65,536,
// 65,536 and 18,928 bytes; an empty one takes a single step, which writes its opening and line
// end.
void MultipartURLLoader::writeNextBlock()
{
    const FilePart& file = _files[_preparation.file];
    // An offset of 0 marks the start of a file, so its opening is written once.
    if (_preparation.offset == 0)
        writeFileOpening(file);
    _body.append(file.content, _preparation.offset, BLOCK_SIZE);
    _preparation.offset += BLOCK_SIZE;

    if (_preparation.offset < file.content.size()) {
        _preparation.bytesWritten += BLOCK_SIZE;
        // Comes last in the step, since a listener may change the form and so the files.
        return dataPrepared({MultipartURLLoaderEvent::DATA_PREPARE_PROGRESS, _preparation.bytesWritten, totalSize()});
    }
    _body += CRLF;
    // Must be back at 0 before the next step, or the next file would get no opening.
    _preparation.offset = 0;
    if (++_preparation.file == _files.size())
        finishPreparation();
}

void MultipartURLLoader::finishPreparation()
{
    _stepTimer.stop();
    writeClosing();
    _isPrepared = true;
    if (!_files.empty()) {
        // Started before the listeners are told, so that one that changes the form cancels the
        // sending through markUnprepared.
        if (_preparation.sendsWhenPrepared)
            _sendTimer.restart();
        dataPrepared({MultipartURLLoaderEvent::DATA_PREPARE_PROGRESS, totalSize(), totalSize()});
    }
    dataPrepared({MultipartURLLoaderEvent::DATA_PREPARE_COMPLETE});
}

// The request

Fields MultipartURLLoader::headers()
{
    Fields headers;
    if (!_credentials.empty()) {
        Base64Encoder encoder;
        // A line break inside a header's value would break the header, and longer credentials
        // would otherwise get one after 76 characters.
        encoder.insertNewLines = false;
        encoder.encode(_credentials);
        headers.emplace_back("Authorization", "Basic " + encoder.flush());
    }
    headers.emplace_back("Content-type", "multipart/form-data; boundary=" + getBoundary());
    headers.insert(headers.end(), requestHeaders.begin(), requestHeaders.end());
    return headers;
}

void MultipartURLLoader::send()
{
    // Keeps a startLoad that comes during the delay from being followed by a second sending.
    _sendTimer.stop();
    stop();
    _transfer = runtime().http().send(
        {.url = _path, .method = HttpRequest::Method::Post, .headers = headers(), .body = _body},
        {.onComplete = {this, &MultipartURLLoader::onComplete},
         .onFailure = {this, &MultipartURLLoader::onFailure},
         .onProgress = {this, [this](std::uint64_t loaded, std::uint64_t total) { progress(loaded, total); }}});
    // Paired with the release in endRequest. As stop has just ended any earlier request, there is
    // one hold at a time.
    holdSelf();
}

void MultipartURLLoader::stop()
{
    // Without a request there is no hold to release either.
    if (!_transfer)
        return;
    _transfer->destroy();
    endRequest();
}

void MultipartURLLoader::endRequest()
{
    _transfer = nullptr;
    releaseSelf();
}

void MultipartURLLoader::onComplete(const HttpResponse& response)
{
    // Ended before the signals, so a listener finds no request under way and may start the next
    // one.
    endRequest();
    _answer = response.body;
    httpStatus(response.status);
    completed();
}

void MultipartURLLoader::onFailure(const HttpFailure& failure)
{
    endRequest();
    // A status of 0 is not announced; any other is heard before the error itself.
    if (failure.status != 0)
        httpStatus(failure.status);
    (failure.kind == HttpFailure::Kind::Security ? securityError : ioError)(failure);
}

std::variant<Bytes, Fields> MultipartURLLoader::data() const
{
    if (_dataFormat != DataFormat::Variables)
        return _answer;

    Fields variables;
    for (std::string_view rest = _answer; !rest.empty();) {
        // Split before decoding, so an encoded "&" or "=" stays part of its value: "a=1%262&b"
        // gives a with "1&2", and b with an empty value.
        std::string_view pair = takeUntil(rest, '&');
        const std::string_view name = takeUntil(pair, '=');
        variables.emplace_back(formDecode(name), formDecode(pair));
    }
    return variables;
}

} // namespace lunko
