#pragma once

namespace zentrel {

// Takes the decimal mark from the user's locale; at start-up and whenever the
// system announces new settings. Texts already in fields stay as they are.
void ReadNumberSettings();

} // namespace zentrel
