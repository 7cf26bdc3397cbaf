/*
 * Builds candidate names from the prefix, the process id, a counter and a random number until one
 * can be newly created, then keeps that path for the destructor to delete.
 */
#include "support/TempDir.h"

#include <atomic>
#include <random>
#include <stdexcept>
#include <system_error>
#include <unistd.h>

namespace testsupport
{

TempDir::TempDir(const std::string& prefix)
{
    static std::atomic<int> counter{0};
    std::random_device rd;
    for (int attempt = 0; attempt < 100; ++attempt)
    {
        auto candidate = std::filesystem::temp_directory_path() /
                         (prefix + "-" + std::to_string(getpid()) + "-" + std::to_string(counter++) + "-" +
                          std::to_string(rd() % 1000000));
        std::error_code ec;
        // An existing directory makes this return false without an error, so a directory left by
        // someone else is never adopted and the loop tries a new name.
        if (std::filesystem::create_directory(candidate, ec))
        {
            m_path = candidate;
            return;
        }
    }
    throw std::runtime_error("cannot create a temporary directory");
}

TempDir::~TempDir()
{
    std::error_code ec;
    // Entries can't be deleted from a directory its owner may not write to, so the permissions
    // come back first. The error_code overloads keep the destructor from throwing.
    std::filesystem::permissions(m_path, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(m_path, ec);
}

} // namespace testsupport
