/*
 * Seals and opens strings with AES-256-GCM under a key that lives in a file, with a copy beside
 * it. Encrypt and Decrypt get the key through EnsureKey, which loads it, restores it from the copy
 * when the file is missing or malformed, and makes a new one when the copy does not serve. ReadKey
 * sorts a file into one of four states and WriteKey puts a key in place whole. Doubtful key files
 * are renamed, not deleted, since they may hold the key to values sealed earlier.
 */
#include "server/auth/AuthValueCipher.h"

#include "core/crypto/Base64.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cerrno>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace VTServer
{
namespace
{

// Sealed layout before Base64: the version byte, the nonce, the cipher text, the tag. A 5-byte
// value takes 1 + 12 + 5 + 16 = 34 bytes.
constexpr unsigned char FORMAT_VERSION = 1;
constexpr std::size_t NONCE_SIZE = 12;
constexpr std::size_t TAG_SIZE = 16;

struct CipherContextDeleter
{
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter>;

// Closes its descriptor on every way out of a scope. Copying is off, since two owners would close
// the same number twice.
class FileDescriptor
{
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor()
    {
        if (m_fd >= 0) ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return m_fd; }
    bool valid() const { return m_fd >= 0; }
    // Close and report whether it went well (a late write error shows here).
    bool Close()
    {
        const int fd = m_fd;
        // Cleared before the close, so the destructor does not close the number a second time,
        // even when this close fails.
        m_fd = -1;
        return ::close(fd) == 0;
    }

private:
    int m_fd;
};

bool WriteAll(int fd, const unsigned char* data, std::size_t size)
{
    while (size > 0)
    {
        // A write may take fewer bytes than asked: after 20 of 32, the next turn offers the last
        // 12. An interrupting signal only causes another try.
        const ssize_t written = ::write(fd, data, size);
        if (written < 0)
        {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

bool ReadAll(int fd, unsigned char* data, std::size_t size)
{
    while (size > 0)
    {
        const ssize_t got = ::read(fd, data, size);
        if (got < 0)
        {
            if (errno == EINTR) continue;
            return false;
        }
        // The file ended before size bytes came, so the buffer is only partly filled and must not
        // be used.
        if (got == 0) return false;
        data += got;
        size -= static_cast<std::size_t>(got);
    }
    return true;
}

const unsigned char* Bytes(std::string_view text)
{
    return reinterpret_cast<const unsigned char*>(text.data());
}

} // namespace

AuthValueCipher::AuthValueCipher(std::filesystem::path keyFile) : m_keyFile(std::move(keyFile)) {}

AuthValueCipher::~AuthValueCipher()
{
    ForgetKey();
}

std::filesystem::path AuthValueCipher::KeyFilePath() const
{
    if (!m_keyFile.empty()) return m_keyFile;
    return engine::Application::persistentDataPath() / KEY_FILE_NAME;
}

void AuthValueCipher::ForgetKey()
{
    // A plain fill could be dropped by the compiler as a dead store; this wipe is not.
    OPENSSL_cleanse(m_key.data(), m_key.size());
    m_hasKey = false;
}

bool AuthValueCipher::EnsureKey()
{
    const std::filesystem::path path = KeyFilePath();
    // The path is worked out on each call, so a key loaded from another place is not reused once
    // the path changes.
    if (m_hasKey && path == m_loadedFrom) return true;
    ForgetKey();

    std::filesystem::path backup = path;
    backup += BACKUP_SUFFIX;
    switch (ReadKey(path, m_key))
    {
    case KeyFile::Loaded:
    {
        std::error_code error;
        // Installs from before the copy existed get one now.
        if (!std::filesystem::exists(backup, error)) WriteKey(backup, true);
        break;
    }
    case KeyFile::Missing:
        // A deleted key file: the copy still opens what it sealed.
        if (RestoreFromBackup(path)) break;
        if (!CreateKey(path)) return false;
        // If the old copy cannot be moved it stays as it is, and the new key is used without a
        // copy of its own.
        if (!KeepBackupAside(backup)) break;
        WriteKey(backup, true);
        break;
    case KeyFile::Malformed:
        // Keep the file for inspection; the copy may still open what it sealed.
        if (!SetAside(path, "malformed")) return false;
        if (RestoreFromBackup(path)) break;
        engine::Log::Error("AuthValueCipher: the key file was malformed and its copy is unusable; a new key "
                           "is made, so the values sealed with the old one cannot be opened");
        if (!CreateKey(path)) return false;
        if (!KeepBackupAside(backup)) break;
        WriteKey(backup, true);
        break;
    case KeyFile::Unreadable:
        // The file may still hold the right key, so it is neither moved nor replaced; a new key
        // would not open what the old one sealed. m_hasKey stays false, and the next call tries
        // again.
        return false;
    }
    m_loadedFrom = path;
    m_hasKey = true;
    return true;
}

bool AuthValueCipher::SetAside(const std::filesystem::path& path, const char* why)
{
    std::filesystem::path aside = path;
    // The time in milliseconds keeps files set aside at different moments apart.
    aside += ".corrupt-" + std::to_string(engine::Clock::Current().NowMilliseconds());
    std::error_code error;
    std::filesystem::rename(path, aside, error);
    if (error)
    {
        engine::Log::Error("AuthValueCipher: cannot set aside the ", why, " key file ", path.string(), ": ",
                           error.message());
        return false;
    }
    engine::Log::Warning("AuthValueCipher: ", why, " key file set aside as ", aside.string());
    return true;
}

bool AuthValueCipher::KeepBackupAside(const std::filesystem::path& backup)
{
    // A new key never takes the place of a copy: whatever the copy holds may be the only key to
    // values kept aside unread, so it is renamed, not written over.
    std::error_code error;
    // symlink_status does not follow links, so a link that leads nowhere still counts as present
    // and is moved.
    if (std::filesystem::symlink_status(backup, error).type() == std::filesystem::file_type::not_found)
        return true;
    return SetAside(backup, "unusable copy of the");
}

bool AuthValueCipher::RestoreFromBackup(const std::filesystem::path& path)
{
    // On success m_key holds the key, but m_hasKey and m_loadedFrom are left to the caller.
    std::filesystem::path backup = path;
    backup += BACKUP_SUFFIX;
    if (ReadKey(backup, m_key) != KeyFile::Loaded)
    {
        ForgetKey();
        return false;
    }
    // The copy must not replace a file that appeared meanwhile. WriteKey leaves the cause in
    // errno, which is read before another call can change it.
    if (!WriteKey(path, false))
    {
        // Another start restored or made it meanwhile: that key is the one.
        const bool raced = errno == EEXIST;
        ForgetKey();
        return raced && ReadKey(path, m_key) == KeyFile::Loaded;
    }
    engine::Log::Warning("AuthValueCipher: the key file is restored from its copy");
    return true;
}

// Files change only if the copy loads and holds a different key. After a switch both files hold
// the same key, so a repeated call answers false and a caller's retry ends there.
bool AuthValueCipher::SwitchToBackupKey()
{
    if (!EnsureKey()) return false;
    const std::filesystem::path path = KeyFilePath();
    std::filesystem::path backup = path;
    backup += BACKUP_SUFFIX;
    std::array<unsigned char, KEY_SIZE> other{};
    const bool differs =
        ReadKey(backup, other) == KeyFile::Loaded && CRYPTO_memcmp(other.data(), m_key.data(), KEY_SIZE) != 0;
    OPENSSL_cleanse(other.data(), other.size());
    if (!differs) return false;
    if (!SetAside(path, "replaced")) return false;
    // If the restore below fails, no key counts as loaded and the next EnsureKey starts again from
    // the files.
    ForgetKey();
    m_loadedFrom.clear();
    if (!RestoreFromBackup(path)) return false;
    m_loadedFrom = path;
    m_hasKey = true;
    return true;
}

AuthValueCipher::KeyFile AuthValueCipher::ReadKey(const std::filesystem::path& path,
                                                  std::array<unsigned char, KEY_SIZE>& key)
{
    // With O_NOFOLLOW a symbolic link at the path fails with ELOOP, which is reported as
    // malformed, not followed.
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
    if (!fd.valid())
    {
        if (errno == ENOENT) return KeyFile::Missing;
        if (errno == ELOOP) return KeyFile::Malformed;
        engine::Log::Error("AuthValueCipher: cannot open the key file ", path.string(), ": ",
                           std::strerror(errno));
        return KeyFile::Unreadable;
    }
    struct stat info
    {
    };
    // Asking the open descriptor, not the path, makes the checks and the read concern the same
    // file even if the name is reassigned in between.
    if (::fstat(fd.get(), &info) != 0)
    {
        engine::Log::Error("AuthValueCipher: cannot inspect the key file ", path.string(), ": ",
                           std::strerror(errno));
        return KeyFile::Unreadable;
    }
    if (!S_ISREG(info.st_mode) || info.st_size != static_cast<off_t>(KEY_SIZE)) return KeyFile::Malformed;
    // Only the user may read it, whatever made it wider.
    if ((info.st_mode & 0077) != 0 && ::fchmod(fd.get(), S_IRUSR | S_IWUSR) != 0)
    {
        engine::Log::Error("AuthValueCipher: cannot restrict the key file ", path.string(), ": ",
                           std::strerror(errno));
        return KeyFile::Unreadable;
    }
    if (!ReadAll(fd.get(), key.data(), key.size()))
    {
        // A failed read may have left part of a key in the buffer.
        OPENSSL_cleanse(key.data(), key.size());
        engine::Log::Error("AuthValueCipher: cannot read the key file ", path.string());
        return KeyFile::Unreadable;
    }
    return KeyFile::Loaded;
}

bool AuthValueCipher::CreateKey(const std::filesystem::path& path)
{
    std::error_code error;
    // The error is not examined: without the folder, WriteKey cannot open its temporary file and
    // logs the cause.
    std::filesystem::create_directories(path.parent_path(), error);
    if (RAND_bytes(m_key.data(), static_cast<int>(m_key.size())) != 1)
    {
        ForgetKey();
        engine::Log::Error("AuthValueCipher: no random bytes for a new key");
        return false;
    }
    if (WriteKey(path, false)) return true;
    // Another start made one meanwhile: that key is the one.
    const bool raced = errno == EEXIST;
    ForgetKey();
    // The key made here is dropped and the other start's is read into m_key, so both seal with the
    // same one.
    return raced && ReadKey(path, m_key) == KeyFile::Loaded;
}

bool AuthValueCipher::WriteKey(const std::filesystem::path& path, bool replace)
{
    // Written whole under a temporary name, then linked in place (a key another start made
    // meanwhile is never replaced) or renamed over the old file: a reader never sees half a key.
    std::filesystem::path temporary = path;
    // The process id keeps two starts from writing the same temporary file.
    temporary += ".tmp-" + std::to_string(::getpid());
    std::error_code error;
    // A folder there would keep every key from being written.
    if (std::filesystem::is_directory(std::filesystem::symlink_status(temporary, error)))
        SetAside(temporary, "folder in the place of a temporary");
    ::unlink(temporary.c_str());
    bool written = false;
    {
        // O_EXCL insists on a file created here, after the unlink above has removed any leftover.
        // The fsync comes before the file gets its final name, so that name does not stand for
        // data not yet flushed.
        FileDescriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW,
                                 S_IRUSR | S_IWUSR));
        if (fd.valid())
            written = ::fchmod(fd.get(), S_IRUSR | S_IWUSR) == 0 &&
                      WriteAll(fd.get(), m_key.data(), m_key.size()) && ::fsync(fd.get()) == 0 && fd.Close();
    }
    if (!written)
    {
        const int cause = errno;
        ::unlink(temporary.c_str());
        engine::Log::Error("AuthValueCipher: cannot write the key file ", path.string(), ": ",
                           std::strerror(cause));
        // The unlink and the log may have changed errno, and the callers decide by it.
        errno = cause;
        return false;
    }
    // rename replaces an existing file in one step; link fails with EEXIST and leaves it
    // untouched.
    const bool placed = replace ? ::rename(temporary.c_str(), path.c_str()) == 0
                                : ::link(temporary.c_str(), path.c_str()) == 0;
    // Saved before the unlink, which itself fails after a successful rename, since the temporary
    // name is then gone.
    const int cause = errno;
    ::unlink(temporary.c_str());
    if (placed) return true;
    // EEXIST means another start was first; the callers handle it by reading that key, so it is
    // not logged as an error.
    if (cause != EEXIST)
        engine::Log::Error("AuthValueCipher: cannot create the key file ", path.string(), ": ",
                           std::strerror(cause));
    errno = cause;
    return false;
}

std::optional<std::string> AuthValueCipher::Encrypt(std::string_view name, std::string_view value)
{
    if (!EnsureKey()) return std::nullopt;

    // GCM cipher text is as long as the plain text, so the whole size is known beforehand and the
    // parts are written straight into place.
    std::string sealed(1 + NONCE_SIZE + value.size() + TAG_SIZE, '\0');
    auto* out = reinterpret_cast<unsigned char*>(sealed.data());
    out[0] = FORMAT_VERSION;
    unsigned char* nonce = out + 1;
    unsigned char* cipherText = nonce + NONCE_SIZE;
    unsigned char* tag = cipherText + value.size();
    // A fresh nonce for each call: reusing one under the same key would break GCM's protection. It
    // also makes the same value seal to a different text each time.
    if (RAND_bytes(nonce, static_cast<int>(NONCE_SIZE)) != 1) return std::nullopt;

    CipherContext context(EVP_CIPHER_CTX_new());
    int length = 0;
    // The order matters: cipher, nonce length, then key and nonce, then the name, then the value;
    // the tag can be fetched only after the final step. The null output marks the name as
    // authenticated but not encrypted, so a text sealed under one name does not open under
    // another.
    const bool ok =
        context && EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(NONCE_SIZE), nullptr) ==
            1 &&
        EVP_EncryptInit_ex(context.get(), nullptr, nullptr, m_key.data(), nonce) == 1 &&
        EVP_EncryptUpdate(context.get(), nullptr, &length, Bytes(name), static_cast<int>(name.size())) == 1 &&
        EVP_EncryptUpdate(context.get(), cipherText, &length, Bytes(value), static_cast<int>(value.size())) ==
            1 &&
        EVP_EncryptFinal_ex(context.get(), cipherText + length, &length) == 1 &&
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(TAG_SIZE), tag) == 1;
    if (!ok)
    {
        engine::Log::Error("AuthValueCipher: encryption failed");
        return std::nullopt;
    }
    return VTCore::Base64::Encode(sealed);
}

std::optional<std::string> AuthValueCipher::Decrypt(std::string_view name, std::string_view stored)
{
    const std::optional<std::string> sealed = VTCore::Base64::Decode(stored);
    // The least is 1 + 12 + 16 = 29 bytes, an empty value. The check also keeps the subtraction
    // for size below from wrapping around.
    if (!sealed || sealed->size() < 1 + NONCE_SIZE + TAG_SIZE) return std::nullopt;
    const auto* in = reinterpret_cast<const unsigned char*>(sealed->data());
    if (in[0] != FORMAT_VERSION) return std::nullopt;
    // Comes after the format checks, so a text that cannot be a sealed value does not cause a key
    // to be loaded or made.
    if (!EnsureKey()) return std::nullopt;

    const unsigned char* nonce = in + 1;
    const unsigned char* cipherText = nonce + NONCE_SIZE;
    const std::size_t size = sealed->size() - 1 - NONCE_SIZE - TAG_SIZE;
    unsigned char tag[TAG_SIZE];
    // Copied because the control call takes a pointer to non-const data.
    std::memcpy(tag, cipherText + size, TAG_SIZE);

    std::string value(size, '\0');
    auto* out = reinterpret_cast<unsigned char*>(value.data());
    CipherContext context(EVP_CIPHER_CTX_new());
    int length = 0;
    // The update step writes plain text before anything is verified; only the final step compares
    // the tag. A different key, a different name or one altered byte makes it fail.
    const bool ok =
        context && EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(NONCE_SIZE), nullptr) ==
            1 &&
        EVP_DecryptInit_ex(context.get(), nullptr, nullptr, m_key.data(), nonce) == 1 &&
        EVP_DecryptUpdate(context.get(), nullptr, &length, Bytes(name), static_cast<int>(name.size())) == 1 &&
        EVP_DecryptUpdate(context.get(), out, &length, cipherText, static_cast<int>(size)) == 1 &&
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(TAG_SIZE), tag) == 1 &&
        EVP_DecryptFinal_ex(context.get(), out + length, &length) == 1;
    if (!ok)
    {
        // Unverified output is wiped and not returned.
        OPENSSL_cleanse(value.data(), value.size());
        return std::nullopt;
    }
    return value;
}

} // namespace VTServer
