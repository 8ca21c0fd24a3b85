/*
 * Connects the records in memory with their files, one per key, by chaining the JSON, compression,
 * cipher and file layers.
 */
#include "core/save/DataBank.h"

#include "core/save/Compressor.h"
#include "core/save/Cryptor.h"
#include "core/save/SaveFile.h"
#include "platform/Platform.h"

DataBank& DataBank::Open()
{
    static DataBank instance;
    return instance;
}

std::string DataBank::SavePath() const
{
    return platform::Platform::Ins().device.dataDirectory + "/" + path;
}

std::string DataBank::FilePath(const std::string& key) const
{
    return SavePath() + "/" + key + "." + extension;
}

bool DataBank::Save(const std::string& key) const
{
    if (!ExistsKey(key))
        return false;
    // The file is touched only after compression and encryption have succeeded.
    SaveFile::Replace(FilePath(key), Cryptor::Encrypt(Compressor::Compress(bank.at(key).writeText)));
    return true;
}

void DataBank::SaveAll() const
{
    // An exception from one record ends the loop, leaving the later keys unsaved.
    for (const auto& [key, entry] : bank)
        Save(key);
}

bool DataBank::ReadText(const std::string& key, const std::function<void(const ByteSource&)>& read) const
{
    const std::optional<std::string> bytes = SaveFile::Read(FilePath(key));
    if (!bytes)
        return false;
    // Decryption finishes before `read` is first called.
    Compressor::Decompress(Cryptor::Decrypt(*bytes), read);
    return true;
}
