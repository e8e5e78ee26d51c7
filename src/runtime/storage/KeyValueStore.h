#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>

namespace lunko {

class Storage;

/// Small values by key, in one file that only its user can read. A file that cannot be read is set aside, and the store
/// begins empty.
class KeyValueStore {
public:
    /// The store of that name in the application's storage; the same object for the whole run.
    static KeyValueStore& open(const std::string& name);

    KeyValueStore(Storage& storage, const std::string& name);
    ~KeyValueStore();

    /// A copy of the value; null when the key is absent.
    nlohmann::json get(const std::string& key) const;
    /// The value holds from now on. Returns once it is in the file too; throws IoError when the file cannot be written,
    /// and then the value holds only for this run, unless a later `set` that succeeds writes it. Throws UnsyncedError
    /// when the file was written but its folder could not be synced: the next run reads the value, unless a loss of
    /// power comes first.
    void set(const std::string& key, nlohmann::json value);

private:
    void load();

    Storage& _storage;
    std::string _path;
    std::unique_ptr<nlohmann::json> _values;
};

} // namespace lunko
