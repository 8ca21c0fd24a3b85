/*
 * Encrypts and decrypts whole strings through OpenSSL's EVP interface. Both directions share Run,
 * which differs only by the flag that it hands to the cipher. Key and initialization vector are
 * brought to their fixed lengths on each call, so no state remains between calls.
 */
#include "core/save/Cryptor.h"

#include "BuildSettings.h"

#include <openssl/evp.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace {

const unsigned char* Bytes(std::string_view text)
{
    return reinterpret_cast<const unsigned char*>(text.data());
}

} // namespace

const std::string_view Cryptor::EncryptionKey = settings::SaveKey;
const std::string_view Cryptor::EncryptionIV = settings::SaveIv;

std::string Cryptor::Encrypt(std::string_view rawData)
{
    return Encrypt(rawData, EncryptionKey, EncryptionIV);
}

std::string Cryptor::Decrypt(std::string_view encryptedData)
{
    return Decrypt(encryptedData, EncryptionKey, EncryptionIV);
}

std::string Cryptor::Encrypt(std::string_view rawData, std::string_view key, std::string_view iv)
{
    return Run(Direction::Encrypt, rawData, key, iv);
}

std::string Cryptor::Decrypt(std::string_view encryptedData, std::string_view key, std::string_view iv)
{
    return Run(Direction::Decrypt, encryptedData, key, iv);
}

std::string Cryptor::Run(Direction direction, std::string_view input, std::string_view key, std::string_view iv)
{
    // The smart pointer frees the context on the throwing paths too.
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                                 EVP_CIPHER_CTX_free);
    SetAesParams(cipher.get(), direction, key, iv);

    // Padding adds 1 to 16 bytes, so one spare block is enough. Encrypting 100 bytes reserves 116
    // and fills 112; 96 bytes also become 112, with a whole block of padding.
    std::string output(input.size() + BlockSize / 8, '\0');
    auto* const start = reinterpret_cast<unsigned char*>(output.data());
    int body = 0;
    int tail = 0;
    // The final call writes after the bytes of the update. When decrypting, it also checks and
    // removes the padding, so an incomplete last block or bad padding fails here.
    if (!EVP_CipherUpdate(cipher.get(), start, &body, Bytes(input), static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(cipher.get(), start + body, &tail))
        throw std::runtime_error("the cipher rejects the data: it is cut short, damaged or under another key");
    output.resize(body + tail);
    return output;
}

void Cryptor::SetAesParams(EVP_CIPHER_CTX* cipher, Direction direction, std::string_view key, std::string_view iv)
{
    // The padded strings are temporaries that last until this call ends, which is enough because
    // OpenSSL copies both into the context.
    if (!cipher || !EVP_CipherInit_ex(cipher, EVP_aes_256_cbc(), nullptr, Bytes(CreateKeyFromString(key)),
                                      Bytes(CreateIVFromString(iv)), direction == Direction::Encrypt))
        throw std::runtime_error("the cipher cannot be set up");
}

std::string Cryptor::CreateKeyFromString(std::string_view str)
{
    return PaddingString(str, KeySize / 8);
}

std::string Cryptor::CreateIVFromString(std::string_view str)
{
    return PaddingString(str, BlockSize / 8);
}

std::string Cryptor::PaddingString(std::string_view str, size_t len)
{
    std::string padded(str);
    // Pads or cuts: "abc" becomes "abc" and 13 dots at length 16, while a longer text loses its
    // end.
    padded.resize(len, '.');
    // The byte must be unsigned, since a signed char can never exceed 127. Characters that were
    // cut off are not tested.
    if (std::ranges::any_of(padded, [](unsigned char byte) { return byte > 127; }))
        throw std::invalid_argument("the save key and its initialization vector must be ASCII");
    return padded;
}
