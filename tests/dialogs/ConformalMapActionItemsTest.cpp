// The Action menu of Conformal Maps in the running program: its items by map
// and view, their check marks and disabled states, read back from the real
// GTK+ menu after a rebuild.
#include <gtk/gtk.h>

#include <vector>

#include "dialogs/ActionMenu.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "shell/MenuLayer.h"
#include "support/ActionMenuItems.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"

namespace {

using action_items::AppendedIds;
using action_items::Checked;
using action_items::present::Sensitive;

class ConformalMapActionItems : public MenuChoiceTest {
 protected:
  void SetUp() override {
    MenuChoiceTest::SetUp();
    if (IsSkipped()) return;
    saved_ = {WantsImageOnRiemannSphere, WantsInverseEllipticFunctions};
    TheCategory = TheOriginalCategory = ConformalMapCategory;
    AnObjectExists = true;
  }
  void TearDown() override {
    WantsImageOnRiemannSphere = saved_[0];
    WantsInverseEllipticFunctions = saved_[1];
    MenuChoiceTest::TearDown();
  }
  static std::vector<int32_t> Rebuild(int16_t map) {
    TheConformalMap = map;
    DoActionMenuUpdate2(1);
    return AppendedIds();
  }
  std::vector<bool> saved_;
};

TEST_F(ConformalMapActionItems, ItemsByMapAndView) {
  const int16_t aPlainMap = SqrtMap;
  WantsImageOnRiemannSphere = false;
  EXPECT_EQ(Rebuild(aPlainMap), (std::vector<int32_t>{7306, 7307, 0, 7308, 7309, 7310, 7364, 7311, 0, 7116, 7115,
                                                      7114, 0, 7130, 7131, 0, 7132, 7133, 0, 7363}));
  // On the Riemann sphere no derivative item: a separator takes its place.
  WantsImageOnRiemannSphere = true;
  for (int16_t map : {JacobiSnMap, EllipticFcnMap})
    EXPECT_EQ(Rebuild(map), (std::vector<int32_t>{7306, 7307, 0, 7308, 7309, 7310, 7364, 0, 0, 7400, 7368, 0, 7132,
                                                  7133, 0, 7363}))
        << map;
}

TEST_F(ConformalMapActionItems, EveryRebuildTurnsOnlyShowPreimageOff) {
  WantsPreImageOnly = true;
  Rebuild(SqrtMap);
  EXPECT_FALSE(WantsPreImageOnly);
}

TEST_F(ConformalMapActionItems, ChecksAndDisabledItems) {
  WantsImageOnRiemannSphere = false;
  PreImageGridType = 20;
  InterpolationType = 1;
  Rebuild(SqrtMap);
  EXPECT_TRUE(Checked(kCmdActionShowImageOnComplexPlane));
  EXPECT_FALSE(Checked(kCmdActionShowImageOnRiemannSphere));
  EXPECT_EQ((std::vector<bool>{Checked(7116), Checked(7115), Checked(7114), Checked(7130), Checked(7131)}),
            (std::vector<bool>{false, true, false, true, false}));

  // The inverse of an elliptic function: the mouse choices are disabled;
  // on the sphere the inverse itself too.
  WantsInverseEllipticFunctions = true;
  WantsImageOnRiemannSphere = true;
  Rebuild(EllipticFcnMap);
  EXPECT_FALSE(Checked(kCmdActionShowEllipticFunctionValues));
  EXPECT_TRUE(Checked(kCmdActionShowInverseFunction));
  for (int32_t id : {7307, 7308, 7309, 7310, 7364, 7368}) EXPECT_FALSE(Sensitive(id)) << id;
  EXPECT_TRUE(Sensitive(kCmdActionShowImageOnComplexPlane));

  WantsInverseEllipticFunctions = false;
  WantsImageOnRiemannSphere = false;
  Rebuild(EllipticFcnMap);
  for (int32_t id : {7307, 7308, 7309, 7310, 7364, 7311, 7368}) EXPECT_TRUE(Sensitive(id)) << id;
  EXPECT_TRUE(Checked(kCmdActionShowEllipticFunctionValues));
}

}  // namespace
