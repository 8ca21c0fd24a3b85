#pragma once

#include <string>
#include <string_view>

struct evp_cipher_ctx_st;

/// The save file's cipher layer: AES-256 in CBC mode with PKCS#7 padding. Failures are exceptions.
/// Key and initialization vector are ASCII texts, padded with "." or cut to 32 and 16 characters.
class Cryptor
{
public:
    /// Under the texts that the game was built with.
    static std::string Encrypt(std::string_view rawData);
    static std::string Decrypt(std::string_view encryptedData);

    static std::string Encrypt(std::string_view rawData, std::string_view key, std::string_view iv);
    static std::string Decrypt(std::string_view encryptedData, std::string_view key, std::string_view iv);

private:
    enum class Direction { Decrypt, Encrypt };

    static constexpr size_t KeySize = 256; // bits
    static constexpr size_t BlockSize = 128;
    static const std::string_view EncryptionKey;
    static const std::string_view EncryptionIV;

    static std::string Run(Direction direction, std::string_view input, std::string_view key, std::string_view iv);
    static void SetAesParams(evp_cipher_ctx_st* cipher, Direction direction, std::string_view key, std::string_view iv);
    static std::string CreateKeyFromString(std::string_view str);
    static std::string CreateIVFromString(std::string_view str);
    static std::string PaddingString(std::string_view str, size_t len);
};
