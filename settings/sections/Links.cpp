/*
 * Binds four optional address strings, each able to be unset, to their keys.
 */
#include "settings/sections/Links.h"

namespace VTGameSettings
{

void Links::AddMappings(Mapper& m)
{
    m.Map("appstoreIOSURL", &Links::appstoreIOSURL);
    m.Map("appstoreAndroidURL", &Links::appstoreAndroidURL);
    m.Map("publishingLink", &Links::publishingLink);
    m.Map("publishingBannerURI", &Links::publishingBannerURI);
}

} // namespace VTGameSettings
