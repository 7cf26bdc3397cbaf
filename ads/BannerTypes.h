#pragma once

namespace VTAds
{

// Where banners sit and how large they are, as the banner system asks for them.
enum class BannerPosition : int
{
    TOP = 1,
    BOTTOM = 2,
};

enum class BannerSize : int
{
    REGULAR = 1,
    LARGE = 2,
    RECTANGULAR = 3,
    SMART = 4,
};

} // namespace VTAds
