/*
 * Keeps a JSON object in memory and writes the whole of it back on each `set`, while `get` reads
 * memory alone. The constructor loads the file when there is one. Content that is not an object is
 * moved aside, and the values stay empty.
 */
#include "runtime/storage/KeyValueStore.h"

#include "runtime/Runtime.h"
#include "runtime/core/Error.h"
#include "runtime/storage/Storage.h"

#include <nlohmann/json.hpp>

#include <map>

namespace lunko {

using nlohmann::json;

namespace {

struct OpenStores {
    std::map<std::string, KeyValueStore> byName;
};

/// No object when the file is broken or unreadable.
json readDocument(const Storage& storage, const std::string& path)
{
    try {
        // With exceptions off, a broken text parses to a discarded value, which is no object
        // either.
        return json::parse(storage.read(path), nullptr, false);
    } catch (const IoError&) {
        return nullptr;
    }
}

} // namespace

KeyValueStore& KeyValueStore::open(const std::string& name)
{
    // A map's elements stay where they are as others are added, so the returned reference stays
    // good.
    return runtime().perRun<OpenStores>().byName.try_emplace(name, runtime().storage(), name).first->second;
}

KeyValueStore::KeyValueStore(Storage& storage, const std::string& name)
    : _storage(storage), _path(name + ".json"), _values(std::make_unique<json>(json::object()))
{
    if (_storage.exists(_path))
        load();
}

KeyValueStore::~KeyValueStore() = default;

json KeyValueStore::get(const std::string& key) const
{
    const auto found = _values->find(key);
    return found == _values->end() ? json() : *found;
}

void KeyValueStore::set(const std::string& key, json value)
{
    (*_values)[key] = std::move(value);
    // Strings that are not valid UTF-8 get replacement characters; by default `dump` would throw
    // on them.
    _storage.save(_path, _values->dump(2, ' ', false, json::error_handler_t::replace), FileStream::Access::OwnerOnly);
}

void KeyValueStore::load()
{
    if (json document = readDocument(_storage, _path); document.is_object()) {
        *_values = std::move(document);
        return;
    }
    _storage.setAside(_path);
}

} // namespace lunko
