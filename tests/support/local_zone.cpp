/*
 * Forwards the zone string unchanged to the platform's local time setting.
 */
#include "local_zone.h"

#include "platform/local_time.h"

namespace qbtest {
void pinLocalZone(const char* tz) { platform::setLocalZone(tz); }
}  // namespace qbtest
