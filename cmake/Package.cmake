# Package identity and configured addresses. Everything the running package reports about
# itself comes from here, so a packager changes these and nothing in the code.
set(ZANDRELL_PACKAGE_NAME "Zandrell.BatteryMonitor" CACHE STRING "Package identity name")
set(ZANDRELL_DISPLAY_NAME "Zandrell Battery Monitor" CACHE STRING "Package display name")
set(ZANDRELL_PUBLISHER "CN=Zandrell" CACHE STRING "Package publisher")
set(ZANDRELL_PUBLISHER_DISPLAY_NAME "Zandrell" CACHE STRING "Publisher display name")
set(ZANDRELL_FAMILY_NAME "Zandrell.BatteryMonitor_zandrell" CACHE STRING "Package family name")
set(ZANDRELL_LOGO "Assets/StoreLogo.png" CACHE STRING "Package logo, relative to the install folder")
set(ZANDRELL_DESCRIPTION "Battery monitor" CACHE STRING "Package description")
set(ZANDRELL_FEEDBACK_EMAIL "feedback@zandrell.invalid" CACHE STRING "Address of the feedback e-mail")
set(ZANDRELL_PAID_EDITION_URI "" CACHE STRING "Store page of the paid edition")
set(ZANDRELL_WEB_LINK "" CACHE STRING "Web link shown on the about page")
set(ZANDRELL_UPDATE_NOTES_SIGNATURE "The Zandrell team" CACHE STRING "Signature under the update notes")
