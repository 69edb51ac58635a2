#pragma once

namespace platform::backend {

enum class DependencyStatus { Available, UnavailableOther };

} // namespace platform::backend
