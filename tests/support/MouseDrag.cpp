#include "support/MouseDrag.h"

#include <gtk/gtk.h>

#include "support/GuiFixture.h"
#include "support/PointerInput.h"

namespace gui {

bool DragInGraphicsPane(const std::vector<unsigned>& keys, const std::vector<PanePoint>& path,
                        const std::function<void()>& during, std::uint64_t stepMicroseconds) {
  GdkWindow* area = GDK_WINDOW(GraphicsWindowDrawable());
  for (unsigned key : keys) KeyHeld(key, true);
  PointerTo(area, path[0].x, path[0].y);
  HoldButton(true);
  std::vector<std::function<void()>> steps{nullptr};
  for (std::size_t k = 1; k < path.size(); ++k) {
    const PanePoint p = path[k];
    steps.push_back([area, p] { PointerTo(area, p.x, p.y); });
  }
  steps.push_back(nullptr);
  steps.push_back(during);
  steps.push_back(nullptr);
  steps.push_back([] { HoldButton(false); });
  const std::size_t count = steps.size();
  bool started = false;
  {
    const InputScript script(std::move(steps), stepMicroseconds);
    PumpEvents();
    started = InputScript::Ran() == count;
  }
  HoldButton(false);
  for (unsigned key : keys) KeyHeld(key, false);
  // Off the toolbar: over its Pause field every drawing would freeze.
  PointerTo(area, 300, 260);
  PumpEvents();
  return started;
}

}  // namespace gui
