/*
 * Names the code formats that CodeRenderer can encode and draw.
 */
#pragma once

namespace platform::codes {

enum class CodeKind { QRCode, Code39 };

} // namespace platform::codes
