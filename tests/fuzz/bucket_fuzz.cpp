// libFuzzer target for the save bucket decoder: a stored bucket text as it stands, and the input
// as the packed "data" of a bucket (Base64 of gzip of JSON).
#include "FuzzSupport.h"
#include "core/crypto/Base64.h"
#include "core/json/JsonSerializer.h"
#include "core/save/BucketBase.h"

#include <cstdint>
#include <string_view>

using VTCore::BucketBase;
using VTCore::Variant;
using VTCore::VariantTable;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Quiet();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    bool parsed = false;
    const Variant stored = VTCore::JsonSerializer::JsonDecode(text, parsed);
    if (parsed && stored.IsTable()) (void)BucketBase::BuildDecompressedData(stored.AsTable());

    VariantTable packed;
    packed.Set(BucketBase::KEY_VERSION, Variant(1));
    packed.Set(BucketBase::KEY_COMPRESSED, Variant(true));
    packed.Set(BucketBase::KEY_DATA, Variant(VTCore::Base64::Encode(text)));
    (void)BucketBase::BuildDecompressedData(packed);
    return 0;
}
