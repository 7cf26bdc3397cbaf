#include "core/crypto/Crypto.h"
#include "core/crypto/Base64.h"
#include "core/crypto/Encryption.h"

#include <gtest/gtest.h>

#include <string>

using VTCore::Base64;
using VTCore::Crypto;
using VTCore::Encryption;

TEST(Encryption, Md5OfTheRfc1321Suite)
{
    const std::pair<std::string, std::string> cases[] = {
        {"", "D41D8CD98F00B204E9800998ECF8427E"},
        {"a", "0CC175B9C0F1B6A831C399E269772661"},
        {"abc", "900150983CD24FB0D6963F7D28E17F72"},
        {"message digest", "F96B697D7CB7938D525A2F31AAF161D0"},
        {"abcdefghijklmnopqrstuvwxyz", "C3FCD3D76192E4007DFB496CCA67E13B"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "D174AB98D277D9F5A5611C2C9F419D9F"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57EDF4A22BE3C955AC49DA2E2107B67A"},
    };
    for (const auto& [input, digest] : cases)
        EXPECT_EQ(Encryption::CalculateMD5Hash(input), digest) << input;
}

TEST(Encryption, NonAsciiCharactersHashAsQuestionMarks)
{
    EXPECT_EQ(Encryption::CalculateMD5Hash("caf\xC3\xA9"), Encryption::CalculateMD5Hash("caf?"));
    EXPECT_EQ(Encryption::CalculateMD5Hash("\xE2\x82\xAC!"), Encryption::CalculateMD5Hash("?!"));
    // Outside the basic plane a character is two UTF-16 units, so two question marks.
    EXPECT_EQ(Encryption::CalculateMD5Hash("x\xF0\x9F\x98\x80"), Encryption::CalculateMD5Hash("x??"));
    // Malformed bytes count one each.
    EXPECT_EQ(Encryption::CalculateMD5Hash("\xFF\xC3"), Encryption::CalculateMD5Hash("??"));
    EXPECT_NE(Encryption::CalculateMD5Hash("caf\xC3\xA9"), Encryption::CalculateMD5Hash("cafe"));
}

TEST(Crypto, HmacSha256OfTheRfc4231Cases)
{
    // Cases 1 and 2, whose keys and messages are ASCII; digests given as Base64.
    EXPECT_EQ(Crypto::GetHMAC(std::string(20, '\x0b'), "Hi There"),
              "sDRMYdjbOFNcqK/OrwvxK4gdwgDJgz2nJuk3bC4yz/c=");
    EXPECT_EQ(Crypto::GetHMAC("Jefe", "what do ya want for nothing?"),
              "W9zBRr9gdU5qBCQmCJV1x1oAPwidJzmDnexYuWTsOEM=");
    const std::string empty = Crypto::GetHMAC("", "");
    EXPECT_EQ(empty, "thNnmggU2ex3L5XXeMNfxf8Wl8STcVZTxscSFEKSxa0=");
    EXPECT_EQ(empty.size(), 44u);
    EXPECT_EQ(Crypto::GetHMAC("k\xC3\xA9y", "d\xC3\xA9"), Crypto::GetHMAC("k?y", "d?"));
    EXPECT_NE(Crypto::GetHMAC("key", "data"), Crypto::GetHMAC("key", "datA"));
}

TEST(Base64, Rfc4648Vectors)
{
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {std::string("\0\xFF\xFE", 3), "AP/+"},
    };
    for (const auto& [bytes, text] : cases)
    {
        EXPECT_EQ(Base64::Encode(bytes), text);
        EXPECT_EQ(Base64::Decode(text), bytes) << text;
    }
    EXPECT_EQ(Base64::Decode("Zm9v\r\nYmFy"), "foobar");
}

TEST(Base64, RejectsWhatIsNotBase64)
{
    for (const char* text : {"Zg=", "Zg", "Z===", "Zm9v!A==", "Zm=v", "=Zm9", "Zg==Zg==", "Zm9v-_"})
        EXPECT_EQ(Base64::Decode(text), std::nullopt) << text;
}
