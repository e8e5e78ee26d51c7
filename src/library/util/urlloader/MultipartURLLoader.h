#pragma once

#include "runtime/core/Signal.h"
#include "runtime/core/Timer.h"
#include "runtime/net/Http.h"

#include <variant>

namespace lunko {

/// How far the stepwise preparation of a body has come, in bytes of its files.
struct MultipartURLLoaderEvent {
    static constexpr std::string_view DATA_PREPARE_PROGRESS = "dataPrepareProgress";
    static constexpr std::string_view DATA_PREPARE_COMPLETE = "dataPrepareComplete";

    std::string_view type;
    std::size_t bytesWritten = 0;
    std::size_t bytesTotal = 0;
};

/// Posts variables and files as multipart/form-data. While a request is under way it needs no holder.
class MultipartURLLoader final : public virtual Object {
public:
    enum class DataFormat { Binary, Text, Variables };

    /// What the stepwise mode copies of a file at each step.
    static constexpr std::size_t BLOCK_SIZE = 64 * 1024;

    MultipartURLLoader();

    /// A user name, a colon and a password, for Basic authentication. Throws when empty.
    void setUserCredentials(const std::string& userCredentials);
    /// A variable or a file whose name is there already is replaced, and keeps its place.
    void addVariable(const std::string& name, std::string value = {});
    void addFile(Bytes fileContent, const std::string& fileName, std::string dataField = "Filedata",
                 std::string contentType = "application/octet-stream");
    void clearVariables();
    void clearFiles();
    /// The same for every request of this sender.
    const std::string& getBoundary();

    /// Builds the body and sends it: at once or, with `async`, step by step unless it is prepared already. A stepwise
    /// body without files is only prepared; `startLoad` sends it.
    void load(const std::string& path, bool async = false);
    /// Builds the body step by step without sending it.
    void prepareData();
    /// Sends a prepared body to the path of the last, stepwise `load`.
    void startLoad();
    bool isAsync() const { return _isAsync; }
    bool isPrepared() const { return _isPrepared; }

    /// Cancels the request under way, if any; nothing of it is heard afterwards.
    void stop();
    void dispose() { destroy(); }

    /// The request under way, or none.
    const Ref<HttpTransfer>& loader() const { return _transfer; }
    DataFormat dataFormat() const { return _dataFormat; }
    void setDataFormat(DataFormat dataFormat) { _dataFormat = dataFormat; }
    /// The latest answer: as it came or, in the format Variables, as its pairs.
    std::variant<Bytes, Fields> data() const;

    /// Sent after the sender's own.
    Fields requestHeaders;

    Signal<> completed;
    /// An error status is one of these too.
    Signal<const HttpFailure&> ioError;
    Signal<const HttpFailure&> securityError;
    Signal<int> httpStatus;
    Signal<std::uint64_t, std::uint64_t> progress;
    Signal<const MultipartURLLoaderEvent&> dataPrepared;

private:
    struct FilePart {
        std::string fileName;
        Bytes content;
        std::string dataField;
        std::string contentType;
    };

    void onDestroy() override;

    void writeVariables();
    void writePartOpening(std::string_view name);
    void writeFileOpening(const FilePart& file);
    void writeClosing();
    std::size_t totalSize() const;

    void markUnprepared();
    void beginPreparation(bool sendsWhenPrepared);
    void writeNextBlock();
    void finishPreparation();

    void send();
    Fields headers();
    void onComplete(const HttpResponse& response);
    void onFailure(const HttpFailure& failure);
    void endRequest();

    Fields _variables;
    std::vector<FilePart> _files;
    std::string _credentials;
    std::string _boundary;
    std::string _path;
    Bytes _body;

    bool _isAsync = false;
    bool _isPrepared = false;
    struct Preparation {
        bool sendsWhenPrepared = false;
        std::size_t file = 0;
        std::size_t offset = 0;
        std::size_t bytesWritten = 0;
    } _preparation;
    Timer _stepTimer;
    Timer _sendTimer;

    Ref<HttpTransfer> _transfer;
    DataFormat _dataFormat = DataFormat::Text;
    Bytes _answer;
};

} // namespace lunko
