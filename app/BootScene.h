#pragma once

namespace platform::runtime {
class Scene;
}

namespace app {

// The first screen: the app's name and a line saying it is starting, on one canvas, in the
// view "Boot"/"Main".
void BuildBootScene(platform::runtime::Scene& scene);

} // namespace app
