/*
 * Checks version comparison, text file reading and writing, and the making of the vendor id. The
 * first two run without an engine. The vendor cases start one and inject the device identifier: a
 * stored id wins, otherwise a usable identifier is hashed, otherwise a random id is made. Without
 * a registered store, nothing is kept between calls.
 */
#include "core/crypto/Encryption.h"
#include "core/facade/CoreAccess.h"
#include "core/save/SaveDataManager.h"
#include "core/save/buckets/BucketDevice.h"
#include "core/utils/Application.h"
#include "core/utils/FileUtils.h"
#include "core/utils/VendorID.h"
#include "engine/storage/PreferenceStore.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

namespace
{

using VTCore::Application;
using VTCore::FileUtils;
using VTCore::VendorID;
using VTCore::Zirodadu;

TEST(ApplicationVersionTest, ComparesComponentsAsIntegers)
{
    struct Case
    {
        const char* version;
        const char* other;
        bool precedes;
    };
    // Comparing as text would put 1.10 before 1.9; as integers, 10 is greater than 9. The order is
    // strict, so equal versions give false, and 1.9.1.1120 does not precede its own shorter form.
    const Case cases[] = {
        {"1.9.1", "1.10.0", true}, {"1.9.1.1120", "1.9.1", false}, {"2.0", "1.9", false},
        {"1.9.1", "1.9.1", false}, {"1.9.0.5", "1.9.1", true},     {"1.10", "1.9", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Application::PrecedesVersion(c.version, c.other), c.precedes)
            << c.version << " " << c.other;

    EXPECT_EQ(Application::GetApplicationVersion(), "1.9.1.1120");
    EXPECT_EQ(Application::GetApplicationVersion(4), "1.9.1.1120");
    // The argument is the number of components wanted: two cuts the version to 1.9, and six pads
    // it with zeros.
    EXPECT_EQ(Application::GetApplicationVersion(2), "1.9");
    EXPECT_EQ(Application::GetApplicationVersion(6), "1.9.1.1120.0.0");
}

TEST(FileUtilsTest, WritesReplacesAndReadsTextFiles)
{
    testsupport::TempDir dir("file-utils");
    // Neither a nor b exists yet, so the first write has to create both levels.
    const std::string folder = (dir.path() / "a" / "b").string();
    ASSERT_TRUE(FileUtils::CreateWriteTextFile(folder, "notes", "first"));
    ASSERT_TRUE(FileUtils::CreateWriteTextFile(folder, "notes", "caf\xC3\xA9"));
    // This number is one step beyond what a double can represent exactly, so a detour through
    // floating point would change the last digit.
    ASSERT_TRUE(FileUtils::CreateWriteTextFile(folder, "count.txt", std::int64_t(-9'007'199'254'740'993)));
    // A name without an extension is found as it stands; the second write replaced the first text
    // and did not append to it.
    EXPECT_EQ(FileUtils::ReadTextFile(folder + "/notes"), "caf\xC3\xA9");
    EXPECT_EQ(FileUtils::ReadTextFile(folder + "/count"), "-9007199254740993"); // ".txt" is tried
    EXPECT_FALSE(FileUtils::ReadTextFile(folder + "/missing").has_value());
    size_t files = 0;
    // Two names were written, one of them twice, so anything above two would be a leftover of the
    // replacing.
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder))
        ++files;
    EXPECT_EQ(files, 2u); // no temporary file is left

    // The lengths are given because the UTF-16 samples contain zero bytes, at which a string built
    // from the bare literal would end. Each sample starts with a byte order mark, which picks the
    // decoding and must not appear in the result; the result is UTF-8 in each case.
    const std::pair<std::string, std::string> marked[] = {
        {std::string("\xEF\xBB\xBFok", 5), "ok"},
        {std::string("\xFF\xFEo\0k\0\xE9\0", 8), "ok\xC3\xA9"},
        {std::string("\xFE\xFF\0o\0k\xD8\x3D\xDE\x00", 10), "ok\xF0\x9F\x98\x80"},
    };
    for (const auto& [bytes, text] : marked)
    {
        // The unnamed stream closes at the end of this statement, so the bytes are in the file
        // before it is read. Binary mode keeps them unaltered.
        std::ofstream(dir.path() / "marked", std::ios::binary) << bytes;
        EXPECT_EQ(FileUtils::ReadTextFile((dir.path() / "marked").string()), text);
    }
}

class VendorIDTest : public testsupport::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        Boot();
    }
    void TearDown() override
    {
        // The store goes before the engine it was built on.
        m_save.reset();
        EngineTest::TearDown();
    }
    void Boot()
    {
        m_save = std::make_unique<VTCore::SaveDataManager>();
        m_save->Initialise(nullptr);
        // VendorID takes no store argument and finds it through this registry, so a newly built
        // store has to be registered again.
        Zirodadu::InitialiseCoreZirodadu(m_save.get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                         nullptr, nullptr, nullptr);
    }
    std::unique_ptr<VTCore::SaveDataManager> m_save;
};

TEST_F(VendorIDTest, WithoutADeviceIdentifierARandomIdIsMadeOnceAndKept)
{
    // The text n/a counts as having no identifier; it is not hashed.
    VendorID::SetDeviceIdentifierSource([] { return std::string("n/a"); });
    const std::string id = VendorID::get();
    EXPECT_TRUE(std::regex_match(id, std::regex("com\\.Tundrabit\\.TazzarollApp:[0-9A-F]{32}"))) << id;
    m_clock.Advance(5.0);
    EXPECT_EQ(VendorID::get(), id);
    // The id must be on disk before the store is dropped, or the rebuilt store would have none and
    // a new id would be made.
    m_save->Save();
    m_save.reset();
    RestartEngine();
    Boot();
    VendorID::SetDeviceIdentifierSource([] { return std::string("n/a"); });
    EXPECT_EQ(VendorID::get(), id);
    // This function makes a new id at each call and does not look at the stored one.
    EXPECT_NE(VendorID::GetRandomVendorID(), id);
}

TEST_F(VendorIDTest, TheDeviceIdentifierGivesItsHash)
{
    VendorID::SetDeviceIdentifierSource([] { return std::string("device-123"); });
    EXPECT_EQ(VendorID::get(), VTCore::Encryption::CalculateMD5Hash("device-123"));
    // The hash is stored as well as returned, so later calls answer from the store.
    EXPECT_EQ(m_save->GetString(VTCore::BucketDevice::VENDOR_ID, "", ""),
              VTCore::Encryption::CalculateMD5Hash("device-123"));
    // A stored id is answered as it stands, even an empty one.
    m_save->SetString(VTCore::BucketDevice::VENDOR_ID, "", "");
    EXPECT_EQ(VendorID::get(), "");
}

TEST(VendorIDWithoutStoreTest, EveryCallMakesAFreshIdAndStoresNothing)
{
    testsupport::TempDir dir("vendor");
    engine::EngineOptions options;
    // A fresh directory guarantees that the preferences start empty, which the last check needs.
    // It is declared before the engine and so is removed after it.
    options.dataDirectory = dir.path();
    engine::Engine engine(options);
    VendorID::SetDeviceIdentifierSource([] { return std::string("n/a"); });
    EXPECT_NE(VendorID::get(), VendorID::get());
    EXPECT_TRUE(engine::PreferenceStore::Current().Keys().empty());
}

} // namespace
