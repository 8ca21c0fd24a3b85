#pragma once

#include "core/save/JsonReader.h"
#include "core/save/JsonWriter.h"

#include <any>
#include <map>
#include <memory>
#include <string>

/// The save store: records by key, each with a file that holds its JSON text, gzip-compressed and then encrypted.
/// An unknown key and a missing file are false results; every other failure is an exception and changes nothing.
class DataBank
{
public:
    static DataBank& Open();

    /// The save directory.
    std::string SavePath() const;
    std::string FilePath(const std::string& key) const;

    bool IsEmpty() const { return bank.empty(); }
    bool ExistsKey(const std::string& key) const { return bank.contains(key); }
    void Clear() { bank.clear(); }
    void Remove(const std::string& key) { bank.erase(key); }

    /// The store refers to the record and does not copy it: remove the key before the record ends.
    template <SavedRecord Record>
    void Store(const std::string& key, Record& obj)
    {
        bank[key] = {&obj, [&obj](const ByteSink& sink) { JsonWriter::Write(obj, sink); }};
    }

    /// Null for an unknown key; throws when the record is of another type.
    template <SavedRecord Record>
    Record* Get(const std::string& key) const
    {
        return ExistsKey(key) ? std::any_cast<Record*>(bank.at(key).record) : nullptr;
    }

    bool Save(const std::string& key) const;
    void SaveAll() const;

    /// Reads the key's file into a new record of the store's own. What the file lacks stays as it is in `defaults`.
    template <SavedRecord Record>
    bool Load(const std::string& key, Record defaults = {})
    {
        const auto record = std::make_shared<Record>(std::move(defaults));
        if (!ReadText(key, [&](const ByteSource& source) { JsonReader::Read(source, *record); }))
            return false;
        Store(key, *record);
        bank[key].owned = record;
        return true;
    }

private:
    struct Entry
    {
        std::any record;
        std::function<void(const ByteSink&)> writeText;
        std::shared_ptr<void> owned = {};
    };

    static constexpr const char* path = "SaveData";
    static constexpr const char* extension = "dat";

    DataBank() = default;
    bool ReadText(const std::string& key, const std::function<void(const ByteSource&)>& read) const;

    std::map<std::string, Entry> bank;
};
