/*
 * Tells apart the two badge kinds, a glyph and a number.
 */
#pragma once

namespace Platform::Notifications {

enum class BadgeTemplateType { BadgeGlyph = 0, BadgeNumber = 1 };

} // namespace Platform::Notifications
