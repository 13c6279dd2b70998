// BuildLinks: the web addresses the game opens, settings of the build. These are the defaults;
// a release build sets its own with -DSCRUBBO_STORE_URL="..." and the like. They are opened
// through the platform's URL opener, which lets only http and https addresses through.
#pragma once

#ifndef SCRUBBO_STORE_URL
#define SCRUBBO_STORE_URL "https://scrubbo.example/store"
#endif
#ifndef SCRUBBO_CONTACT_URL
#define SCRUBBO_CONTACT_URL "https://scrubbo.example/contact"
#endif
#ifndef SCRUBBO_PRIVACY_URL
#define SCRUBBO_PRIVACY_URL "https://scrubbo.example/privacy"
#endif

namespace BuildLinks {

inline constexpr const char* kStore = SCRUBBO_STORE_URL;      // the game's store page: rating, sharing
inline constexpr const char* kContact = SCRUBBO_CONTACT_URL;  // the publisher's contact page: help
inline constexpr const char* kPrivacy = SCRUBBO_PRIVACY_URL;  // the publisher's privacy page

}  // namespace BuildLinks
