#pragma once

namespace accounts {

// The login controller's own state holder. The login scene keeps its screen in LoginPod, so this
// one holds nothing; the controller makes it at initialisation like the home hub does its own.
class LoginGraphStatePod {};

} // namespace accounts
