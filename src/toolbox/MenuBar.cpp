// The menu bar over GTK+ and the operations on menus and items by command id.
#include "toolbox/MenuBar.h"

#include <gtk/gtk.h>

#include <cstddef>
#include <new>

#include "toolbox/EventQueue.h"
#include "toolbox/Windows.h"

namespace {

// Index of a main menu in the bar (0 when absent).
int32_t IndexOfMenu(MenuBar& bar, MenuPtr menu) {
  // Tree positions count from 1 (MBMenuBarAddMainMenu subtracts 1 to get the GTK+ position), so 0
  // is free to mean absent.
  int32_t index = 0;
  bool stop = false;
  DiffTreeIterateUntil(bar.mbrMenus, [&](int32_t pos, void* element, bool& s) {
    if (element == menu) {
      index = pos;
      s = true;
    }
  }, stop);
  return index;
}

// Index of an item in the tree that holds it (0 when absent).
int32_t IndexOfItem(MenuItemPtr item) {
  // The item must already sit in a tree, as miParentItems is dereferenced at once. The search
  // covers that one level, so the result is the position among the item's siblings, not a position
  // in the whole menu.
  int32_t index = 0;
  bool stop = false;
  DiffTreeIterateUntil(*item->miParentItems, [&](int32_t pos, void* element, bool& s) {
    if (element == item) {
      index = pos;
      s = true;
    }
  }, stop);
  return index;
}

// Depth-first walk over an item tree: an item, then its sub-items, then the
// next item. visit returns true to stop; the walk returns true once stopped.
template <typename F>
bool WalkItems(MenuItemsPtr items, F& visit) {
  bool stopped = false;
  bool stop = false;
  DiffTreeIterateUntil(*items, [&](int32_t, void* element, bool& s) {
    auto* item = static_cast<MenuItemPtr>(element);
    // The order of the two tests makes the walk visit a parent before its children. A true from a
    // nested walk makes this level stop as well, so one hit ends the recursion at all depths.
    // visit is passed by reference so that all levels share the state it captures.
    if (visit(item) || (item->miIsSubMenuFlag && WalkItems(&item->miSubItems, visit))) {
      stopped = true;
      s = true;
    }
  }, stop);
  return stopped;
}

// Walks the menus in bar order, each title before its items, and try_emplace keeps an entry that
// is already there. Where two carriers share an id, the first in bar order therefore wins: if the
// first menu's title and an item of the third both have id 5, looking up 5 gives the title.
void RebuildCmdIndex(MenuBar& bar) {
  bar.mbrCmdIndex.clear();
  DiffTreeIterate(bar.mbrMenus, [&](int32_t, void* element) {
    auto* menu = static_cast<MenuPtr>(element);
    // A null item in an entry says that the id belongs to the main menu itself; the operations by
    // command id tell the two cases apart by it. Id 0 means no command and is not indexed.
    if (menu->mrMainCmdID != 0) bar.mbrCmdIndex.try_emplace(menu->mrMainCmdID, MenuBar::CmdIndexEntry{menu, nullptr});
    auto visit = [&](MenuItemPtr item) {
      if (item->miCmdID != 0) bar.mbrCmdIndex.try_emplace(item->miCmdID, MenuBar::CmdIndexEntry{menu, item});
      // False keeps the walk going, since the index needs all the items.
      return false;
    };
    WalkItems(&menu->mrMainItems, visit);
  });
  bar.mbrCmdIndexValid = true;
}

// Clean-up that the tree runs on a menu record it removes. The returned function holds admin by
// reference, so it must not outlive it; here it is passed straight to DiffTreeRemoveLines.
DiffTreeDoneProc MenuDoneProc(MenuAdmin& admin) {
  return [&admin](int32_t, void* element) {
    auto* menu = static_cast<MenuPtr>(element);
    MBMenuDone(admin, *menu);
    // The record was built by placement new in storage of the tree, so its destructor has to be
    // called by hand, and only after MBMenuDone, which still works on the live record.
    menu->~MenuRecord();
  };
}

// Whether two rectangles share a pixel (an empty one shares none).
bool RectsIntersect(const Rect& a, const Rect& b) {
  // The overlap runs from the larger of the two starts to the smaller of the two ends. The
  // comparison is strict because bottom and right lie outside a rectangle: rows 0 to 10 and rows
  // 10 to 20 give top 10 and bottom 10, so they share nothing.
  const int top = a.Top > b.Top ? a.Top : b.Top;
  const int left = a.Left > b.Left ? a.Left : b.Left;
  const int bottom = a.Bottom < b.Bottom ? a.Bottom : b.Bottom;
  const int right = a.Right < b.Right ? a.Right : b.Right;
  return top < bottom && left < right;
}

// A press that opens a menu of the bar: the keys and clicks queued behind it
// were given before the menu came (typed during a drawing after the tap that
// stopped it), and the menu's grab would take them, a key equivalent as much
// as any other key. They are held aside while the menu is open and come back,
// in their order, once it has closed; the press's own release stays, the
// menu's. The number of events held before them, when a menu holds.
bool gMenuHolds = false;
std::size_t gHeldBeforeTheMenu = 0;

// Reached both from the bar's deactivate signal and from the next press on an inactive bar.
// Clearing the flag first makes a second call do nothing, so one hold is handed back at most once.
void HandBackWhatTheMenuHeld() {
  if (!gMenuHolds) return;
  gMenuHolds = false;
  // A command running hands everything back as it ends.
  if (!XCommandRuns()) EventQueueReleaseHeldInputAfter(gHeldBeforeTheMenu);
}

// Whether the press lands on a title of the bar that opens its menu.
bool OpensAMenu(GtkWidget* widget, const GdkEventButton* event) {
  // A double click also arrives as GDK_2BUTTON_PRESS, which must not start a second hold. With the
  // bar already active a menu is open, and the press belongs to it.
  if (event->type != GDK_BUTTON_PRESS || GTK_MENU_SHELL(widget)->active) return false;
  // GTK+ stores the owning widget as the user data of a GDK window, so this finds the widget under
  // the press.
  gpointer data = nullptr;
  gdk_window_get_user_data(event->window, &data);
  // The parent test accepts titles only: an entry of a pulled-down menu has that menu as its
  // parent, not the bar.
  if (data == nullptr || !GTK_IS_MENU_ITEM(data) || gtk_widget_get_parent(GTK_WIDGET(data)) != widget) return false;
  return GTK_WIDGET_IS_SENSITIVE(GTK_WIDGET(data)) && gtk_menu_item_get_submenu(GTK_MENU_ITEM(data)) != nullptr;
}

gboolean OpenCallbackOnButton(GtkWidget* widget, GdkEventButton* event, gpointer bar) {
  // A hold of a menu that never opened is over.
  if (!GTK_MENU_SHELL(widget)->active) HandBackWhatTheMenuHeld();
  if (event != nullptr && OpensAMenu(widget, event)) {
    // Read before the hold starts, so that input held earlier is told apart from what this menu
    // adds. With 3 events already held, 3 is passed on at the release, and those 3 are not this
    // menu's to hand back.
    gHeldBeforeTheMenu = EventQueueHeldInputCount();
    EventQueueHoldInput(true);
    gMenuHolds = true;
  }
  // This handler runs before GTK+'s own handling of the press, so the update callback can bring
  // the items up to date before the menu shows.
  return MBMenuBarOpenCallback(widget, event, static_cast<MenuBarPtr>(bar));
}

void MenuClosedCallback(GtkWidget*, gpointer) { HandBackWhatTheMenuHeld(); }

gboolean OpenCallbackOnPopup(GtkWidget* widget, gpointer bar) {
  // Opening from the keyboard runs the same update but has no button event, and it starts no hold
  // of input.
  return MBMenuBarOpenCallback(widget, nullptr, static_cast<MenuBarPtr>(bar));
}

}  // namespace

// ---- the bar

void MBTopMenuBarInit(MenuBar& bar) {
  // Gives a bar without widgets its start values. This has to come before MBTopMenuBarCreate,
  // which checks the type set here, and before any menu is added, because the tree is set up here.
  bar.mbrMenuType = eMenuTypeTop;
  bar.mbrIsEnabledFlag = false;
  bar.mbrIsHiddenFlag = false;
  bar.mbrBounds = Rect{};
  bar.mbrWidthOffs = 0;
  bar.mbrMenuBarRef = nullptr;
  bar.mbrAccelGroup = nullptr;
  bar.mbrSelectCallback = nullptr;
  bar.mbrMenuBarUpdateCallback = nullptr;
  bar.mbrInUpdateCallback = false;
  DiffTreeInit(bar.mbrMenus, sizeof(MenuRecord));
  bar.mbrCmdIndex.clear();
  // An empty index is a correct index of a bar without menus, so MBMenuBarNoteAdded can extend it
  // from the first menu on without a rebuild.
  bar.mbrCmdIndexValid = true;
}

OSErr MBTopMenuBarCreate(MenuBar& bar) {
  if (bar.mbrMenuType != eMenuTypeTop) return kMBBadParameter;
  bar.mbrIsEnabledFlag = true;
  // The bar should be created before its main menus are added: MBMenuBarAddMainMenu copies this
  // pointer into the menu, and a menu added earlier would keep a null group.
  bar.mbrAccelGroup = gtk_accel_group_new();
  GtkWidget* widget = gtk_menu_bar_new();
  // A new widget has a floating reference that the first container would take over. Sinking it
  // gives the bar a reference of its own, independent of the window it is packed into.
  g_object_ref_sink(widget);  // the bar lives for the whole run
  bar.mbrMenuBarRef = widget;
  // The handlers keep the address of bar, so the MenuBar must neither move nor be destroyed while
  // the widget exists.
  g_signal_connect(widget, "button-press-event", G_CALLBACK(OpenCallbackOnButton), &bar);
  g_signal_connect(widget, "popup-menu", G_CALLBACK(OpenCallbackOnPopup), &bar);
  g_signal_connect(widget, "deactivate", G_CALLBACK(MenuClosedCallback), nullptr);
  return 0;
}

void MBMenuBarSetCallbacks(MenuBar& bar, MBItemSelectCallback select, MBMenuBarUpdateCallback update) {
  // A null update callback is allowed; MBMenuBarOpenCallback then does nothing.
  bar.mbrSelectCallback = select;
  bar.mbrMenuBarUpdateCallback = update;
}

int MBMenuBarOpenCallback(_GtkWidget*, void*, MenuBarPtr bar) {
  if (bar != nullptr && bar->mbrMenuBarUpdateCallback != nullptr) {
    // While the flag is set MBMenuBarDraw returns at once, so the callback can change many items
    // without a redraw for each. The previous value is put back rather than false, so that a
    // nested call does not end the outer one's protection.
    const bool saved = bar->mbrInUpdateCallback;
    bar->mbrInUpdateCallback = true;
    bar->mbrMenuBarUpdateCallback(bar);
    bar->mbrInUpdateCallback = saved;
  }
  // FALSE tells GTK+ that the event is not consumed. Returning TRUE would keep the menu from
  // opening.
  return FALSE;
}

void MBMenuBarAddToWindow(MenuBar& bar, _GtkWindow* window) {
  if (window == nullptr || bar.mbrMenuBarRef == nullptr) return;
  // A GtkWindow takes a single child, so the window must still be empty here. The box becomes that
  // child, and further content has to go into the box.
  GtkWidget* box = gtk_vbox_new(FALSE, 0);
  gtk_container_add(GTK_CONTAINER(window), box);
  // Neither expand nor fill: the bar keeps its natural height and leaves the remaining space to
  // what is packed after it.
  gtk_box_pack_start(GTK_BOX(box), bar.mbrMenuBarRef, FALSE, FALSE, 0);
  gtk_widget_show_all(box);
  gtk_widget_show(bar.mbrMenuBarRef);
  // The window answers the items' key equivalents (Ctrl+letter).
  if (bar.mbrAccelGroup != nullptr) gtk_window_add_accel_group(GTK_WINDOW(window), bar.mbrAccelGroup);
  // So do the program's other windows that are not modal.
  XShareKeyEquivalents(bar.mbrAccelGroup);
}

void MBMenuBarDraw(MenuBar& bar, const Rect* area) {
  if (!bar.mbrIsEnabledFlag || bar.mbrIsHiddenFlag || bar.mbrInUpdateCallback) return;
  if (bar.mbrMenuType != eMenuTypeTop) return;
  // A null area stands for the whole bar. As long as mbrBounds is the empty rectangle from
  // MBTopMenuBarInit, no area intersects it, and only a null area gets past this line.
  if (area != nullptr && !RectsIntersect(*area, bar.mbrBounds)) return;
  DiffTreeIterate(bar.mbrMenus, [](int32_t, void* element) {
    auto* menu = static_cast<MenuPtr>(element);
    // For a GtkMenu show_all shows the entries but does not pop up the menu, so items added since
    // the last draw become visible without opening anything.
    if (menu->mrMainMenuRef != nullptr) gtk_widget_show_all(menu->mrMainMenuRef);
  });
  if (bar.mbrMenuBarRef != nullptr) gtk_widget_show_all(bar.mbrMenuBarRef);
}

void MBMenuBarDehilite(MenuBar& bar) {
  if (bar.mbrMenuType != eMenuTypeTop) return;
  // Clears the flags in the records only; no widget is touched.
  DiffTreeIterate(bar.mbrMenus, [](int32_t, void* element) { static_cast<MenuPtr>(element)->mrIsInHilite = false; });
}

// ---- the command-id index

void MBMenuBarNoteAdded(MenuBar& bar, int32_t cmdID, MenuPtr menu, MenuItemPtr item) {
  // An index that is already invalid needs no entry, because the next look-up rebuilds it from the
  // menus and finds the newcomer there.
  if (cmdID == 0 || !bar.mbrCmdIndexValid) return;
  // A second carrier of an id may come before the first in bar order; the
  // index is then rebuilt from the menus on the next look-up.
  if (!bar.mbrCmdIndex.try_emplace(cmdID, MenuBar::CmdIndexEntry{menu, item}).second) {
    bar.mbrCmdIndexValid = false;
    bar.mbrCmdIndex.clear();
  }
}

void MBMenuBarNoteRemoved(MenuBar& bar) {
  // The whole index goes, not one entry: a removal can take a subtree of items with it, the
  // entries are plain pointers into the menus, and another carrier of a removed id may now be the
  // first.
  bar.mbrCmdIndexValid = false;
  bar.mbrCmdIndex.clear();
}

bool MBMenuBarLookUpCmdID(MenuBar& bar, int32_t cmdID, MenuPtr& mainMenu, MenuItemPtr& item) {
  // On success a null item means that the id names the main menu itself. Callers have to test item
  // before they use it. On failure both pointers are null.
  mainMenu = nullptr;
  item = nullptr;
  if (cmdID == 0) return false;
  // Rebuilding waits until somebody asks, so a run of deletions costs one walk over the menus
  // instead of one for each.
  if (!bar.mbrCmdIndexValid) RebuildCmdIndex(bar);
  auto it = bar.mbrCmdIndex.find(cmdID);
  if (it == bar.mbrCmdIndex.end()) return false;
  mainMenu = it->second.menu;
  item = it->second.item;
  return true;
}

// ---- main menus

OSErr MBMenuBarAddMainMenu(MenuAdmin& admin, MenuBar& bar, int32_t beforeMenuID, const Str255& title,
                           MenuDefProcPtr defProc, void* refCon, int32_t cmdID, const MBAppString& appStr,
                           int32_t, MenuPtr& menu, int32_t& newMenuID) {
  menu = nullptr;
  newMenuID = 0;
  if (bar.mbrMenuType != eMenuTypeTop) return kMBBadParameter;
  const int32_t count = DiffTreeGetCount(bar.mbrMenus);
  // Without beforeMenuID the menu goes behind the last one. With 3 menus the index is 4 and the
  // GTK+ position 3; placed before the second menu, the index is 2 and the GTK+ position 1.
  int32_t index = count + 1;
  bool madeRoom = false;
  if (beforeMenuID != 0) {
    MenuPtr before = nullptr;
    if (!MBMenuBarFindMainMenu(bar, beforeMenuID, before, index)) return kMBBadParameter;
    // Opens an empty line at index, which moves that menu and the ones after it back by one.
    // DiffTreeFindInsert then fills the line.
    const OSErr err = DiffTreeInsertEmptyLines(bar.mbrMenus, index, 1);
    if (err != 0) return err;
    madeRoom = true;
  }
  void* element = nullptr;
  bool isNew = false;
  OSErr err = DiffTreeFindInsert(bar.mbrMenus, index, element, isNew);
  if (err != 0) {
    // Takes back the empty line. No clean-up function is passed, because no record has been
    // constructed there yet.
    if (madeRoom) DiffTreeRemoveLines(bar.mbrMenus, index, index, nullptr);
    return err;
  }
  // An element that is not new already holds a menu, and constructing a record over it would
  // destroy that menu's data.
  if (!isNew) return kTreeInternalError;
  MenuPtr m = new (element) MenuRecord();
  MBMenuInit(admin, *m, &bar, eMenuTypeTop, defProc, refCon, cmdID, appStr, newMenuID);
  m->mrMenuTitle = title;
  m->mrAccelGroup = bar.mbrAccelGroup;
  // The menu takes its own reference to the group, apart from the one the bar holds.
  if (m->mrAccelGroup != nullptr) g_object_ref(m->mrAccelGroup);
  GtkWidget* titleItem = nullptr;
  GtkWidget* gtkMenu = nullptr;
  err = MBNewMenu(newMenuID, refCon, eMenuTypeTop, title, titleItem, gtkMenu);
  // The widgets are stored before err is looked at, so that the clean-up in the failure branch
  // finds whatever MBNewMenu managed to make.
  m->mrMainMenuItemRef = titleItem;
  m->mrMainMenuRef = gtkMenu;
  if (err != 0) {
    DiffTreeRemoveLines(bar.mbrMenus, index, index, MenuDoneProc(admin));
    newMenuID = 0;
    return err;
  }
  // The tree counts from 1 and GTK+ from 0, hence index - 1. Both orders must stay the same.
  if (bar.mbrMenuBarRef != nullptr)
    gtk_menu_shell_insert(GTK_MENU_SHELL(bar.mbrMenuBarRef), titleItem, index - 1);
  gtk_menu_item_set_submenu(GTK_MENU_ITEM(titleItem), gtkMenu);
  m->mrIsEnabledFlag = true;
  menu = m;
  // Entered into the index last, so a menu whose creation failed never leaves a pointer there.
  MBMenuBarNoteAdded(bar, cmdID, m, nullptr);
  return 0;
}

OSErr MBMenuBarDeleteMainMenuByCmdID(MenuAdmin& admin, MenuBar& bar, int32_t cmdID, bool redraw) {
  MenuPtr menu = nullptr;
  int32_t index = 0;
  if (!MBMenuBarGetMainMenuByCmdID(bar, cmdID, menu, index)) return kMBBadParameter;
  const OSErr err = DiffTreeRemoveLines(bar.mbrMenus, index, index, MenuDoneProc(admin));
  // Done whatever err says, because the index may still point at the removed record. It must also
  // come before anything looks up an id again.
  MBMenuBarNoteRemoved(bar);
  if (redraw) MBMenuBarDraw(bar, nullptr);
  return err;
}

namespace {
// The first main menu of the bar for which matches(menu) holds, with its
// position; false when there is none.
template <class Matches>
bool FindMainMenuWhere(MenuBar& bar, Matches matches, MenuPtr& menu, int32_t& index) {
  menu = nullptr;
  index = 0;
  bool stop = false;
  DiffTreeIterateUntil(bar.mbrMenus, [&](int32_t pos, void* element, bool& s) {
    auto* m = static_cast<MenuPtr>(element);
    if (matches(m)) {
      menu = m;
      index = pos;
      s = true;
    }
  }, stop);
  return menu != nullptr;
}
}  // namespace

bool MBMenuBarFindMainMenu(MenuBar& bar, int32_t menuID, MenuPtr& menu, int32_t& index) {
  // 0 means no menu and is refused before the search, which could otherwise match a record whose
  // id is 0.
  if (menuID == 0) {
    menu = nullptr;
    index = 0;
    return false;
  }
  return FindMainMenuWhere(bar, [menuID](MenuPtr m) { return m->mrMainMenuID == menuID; }, menu, index);
}

bool MBMenuBarGetMainMenuByCmdID(MenuBar& bar, int32_t cmdID, MenuPtr& menu, int32_t& index) {
  if (cmdID == 0) {
    menu = nullptr;
    index = 0;
    return false;
  }
  // Searches the titles directly instead of asking the index: there an id shared with an earlier
  // item would give the item, while this function must return a main menu.
  return FindMainMenuWhere(bar, [cmdID](MenuPtr m) { return m->mrMainCmdID == cmdID; }, menu, index);
}

// ---- look-ups

bool MBMenuBarFindByCmdID(MenuBar& bar, int32_t cmdID, MenuPtr& mainMenu, int32_t& mainIndex,
                          int32_t& parentMenuID, int32_t& parentCmdID, MenuItemsPtr& parentItems, int32_t& menuID,
                          MenuItemsPtr& items, MenuItemPtr& item, int32_t& itemIndex) {
  mainIndex = 0;
  parentMenuID = 0;
  parentCmdID = 0;
  parentItems = nullptr;
  menuID = 0;
  items = nullptr;
  itemIndex = 0;
  if (!MBMenuBarLookUpCmdID(bar, cmdID, mainMenu, item)) return false;
  mainIndex = IndexOfMenu(bar, mainMenu);
  // For a main menu the parent values stay 0 and null, since nothing but the bar is above it, and
  // menuID and items describe the menu itself.
  if (item == nullptr) {
    menuID = mainMenu->mrMainMenuID;
    items = &mainMenu->mrMainItems;
    return true;
  }
  parentMenuID = item->miParentMenuID;
  // An item directly in a main menu has no parent entry; the command id of the menu's title then
  // stands in.
  parentCmdID = item->miParentEntry != nullptr ? item->miParentEntry->miCmdID : mainMenu->mrMainCmdID;
  parentItems = item->miParentItems;
  // menuID and items describe the submenu that the item itself carries, while the parent values
  // describe the menu that holds it. For a plain item they lead to no submenu, so callers check
  // miIsSubMenuFlag first.
  menuID = item->miSubMenuID;
  items = &item->miSubItems;
  itemIndex = IndexOfItem(item);
  return true;
}

bool MBMenuBarFindItemByName(MenuBar& bar, const Str255& name, MenuPtr& mainMenu, int32_t& mainIndex,
                             int32_t& parentMenuID, int32_t& parentCmdID, MenuItemsPtr& parentItems,
                             MenuItemPtr& item, int32_t& itemIndex) {
  mainMenu = nullptr;
  mainIndex = 0;
  parentMenuID = 0;
  parentCmdID = 0;
  parentItems = nullptr;
  item = nullptr;
  itemIndex = 0;
  if (name.Empty()) return false;
  bool stop = false;
  DiffTreeIterateUntil(bar.mbrMenus, [&](int32_t pos, void* element, bool& s) {
    auto* menu = static_cast<MenuPtr>(element);
    auto visit = [&](MenuItemPtr candidate) {
      // Names are compared as a whole, and the first match in depth-first bar order wins. Main
      // menu titles are not compared.
      if (candidate->miName != name) return false;
      item = candidate;
      return true;
    };
    if (WalkItems(&menu->mrMainItems, visit)) {
      mainMenu = menu;
      mainIndex = pos;
      s = true;
    }
  }, stop);
  if (item == nullptr) return false;
  parentMenuID = item->miParentMenuID;
  parentCmdID = item->miParentEntry != nullptr ? item->miParentEntry->miCmdID : mainMenu->mrMainCmdID;
  parentItems = item->miParentItems;
  itemIndex = IndexOfItem(item);
  return true;
}

bool MBMenuBarFindMenu(MenuBar& bar, int32_t menuID, int32_t itemIndex, MenuPtr& mainMenu, MenuItemsPtr& items,
                       MenuItemPtr& item) {
  mainMenu = nullptr;
  items = nullptr;
  item = nullptr;
  bool stop = false;
  DiffTreeIterateUntil(bar.mbrMenus, [&](int32_t, void* element, bool& s) {
    auto* menu = static_cast<MenuPtr>(element);
    MenuItemsPtr found = nullptr;
    int32_t mainIndex = 0;
    if (MBMenuGetMenu(*menu, menuID, found, mainIndex) == 0) {
      mainMenu = menu;
      items = found;
      // mainMenu and items are filled in as soon as the menu is found. When it has no item at
      // itemIndex the function still returns false, with those two set.
      item = static_cast<MenuItemPtr>(DiffTreeFind(*found, itemIndex));
      s = true;
    }
  }, stop);
  return item != nullptr;
}

OSErr MBMenuBarGetMenuByCmdID(MenuBar& bar, int32_t cmdID, MenuPtr& mainMenu, int32_t& parentMenuID,
                              int32_t& parentCmdID, int32_t& menuID) {
  int32_t mainIndex = 0;
  MenuItemsPtr parentItems = nullptr;
  MenuItemsPtr items = nullptr;
  MenuItemPtr item = nullptr;
  int32_t itemIndex = 0;
  if (!MBMenuBarFindByCmdID(bar, cmdID, mainMenu, mainIndex, parentMenuID, parentCmdID, parentItems, menuID, items,
                            item, itemIndex))
    return kMBBadParameter;
  // The id must name something that can hold items: a main menu or an item with a submenu. The
  // output values are already filled in when a plain item is refused.
  if (item != nullptr && !item->miIsSubMenuFlag) return kMBBadParameter;
  return 0;
}

OSErr MBMenuBarGetCmdMenuAndBeforeCmdItem(MenuBar& bar, int32_t menuCmdID, MenuPtr& mainMenu, int32_t& menuID,
                                          int32_t beforeCmdID, int32_t afterCmdID, int32_t& beforeIndex) {
  beforeIndex = 0;
  int32_t parentMenuID = 0;
  int32_t parentCmdID = 0;
  OSErr err = MBMenuBarGetMenuByCmdID(bar, menuCmdID, mainMenu, parentMenuID, parentCmdID, menuID);
  if (err != 0) return err;
  // One anchor at most. With neither given, beforeIndex stays 0, which asks for the end of the
  // menu.
  if (beforeCmdID != 0 && afterCmdID != 0) return kMBBadParameter;
  const int32_t anchorID = beforeCmdID != 0 ? beforeCmdID : afterCmdID;
  if (anchorID == 0) return 0;
  MenuPtr anchorMenu = nullptr;
  MenuItemPtr anchor = nullptr;
  // The anchor must lie directly in the target menu. One in a submenu of it has the same main menu
  // but another miParentMenuID, and its position would mean nothing here.
  if (!MBMenuBarLookUpCmdID(bar, anchorID, anchorMenu, anchor) || anchor == nullptr || anchorMenu != mainMenu ||
      anchor->miParentMenuID != menuID)
    return kMBBadParameter;
  const int32_t anchorIndex = IndexOfItem(anchor);
  // Inserting after an item is inserting before its successor. In a menu of 5 items, after the
  // third gives 4; after the fifth there is no successor, so the index stays 0 for the end.
  if (beforeCmdID != 0) {
    beforeIndex = anchorIndex;
  } else if (anchorIndex < DiffTreeGetCount(*anchor->miParentItems)) {
    beforeIndex = anchorIndex + 1;
  }
  return 0;
}

// ---- operations by command id

OSErr MBMenuBarAddItemByCmdID(MenuBar& bar, int32_t menuCmdID, int32_t beforeCmdID, int32_t afterCmdID,
                              const Str255& label, bool enabled, bool checked, char key, int16_t modifiers,
                              int32_t itemCmdID, const MBAppString& appStr) {
  MenuPtr menu = nullptr;
  int32_t menuID = 0;
  int32_t beforeIndex = 0;
  const OSErr err =
      MBMenuBarGetCmdMenuAndBeforeCmdItem(bar, menuCmdID, menu, menuID, beforeCmdID, afterCmdID, beforeIndex);
  if (err != 0) return err;
  return MBMenuAddItem(*menu, menuID, beforeIndex, label, enabled, checked, key, modifiers, itemCmdID, appStr);
}

OSErr MBMenuBarAddLineByCmdID(MenuBar& bar, int32_t menuCmdID, int32_t beforeCmdID, int32_t afterCmdID,
                              int32_t itemCmdID) {
  MenuPtr menu = nullptr;
  int32_t menuID = 0;
  int32_t beforeIndex = 0;
  const OSErr err =
      MBMenuBarGetCmdMenuAndBeforeCmdItem(bar, menuCmdID, menu, menuID, beforeCmdID, afterCmdID, beforeIndex);
  if (err != 0) return err;
  return MBMenuAddLine(*menu, menuID, beforeIndex, itemCmdID);
}

OSErr MBMenuBarAddSubMenuByCmdID(MenuAdmin& admin, MenuBar& bar, int32_t parentMenuCmdID, int32_t beforeCmdID,
                                 int32_t afterCmdID, const Str255& label, bool enabled, bool checked,
                                 int32_t subMenuCmdID, const MBAppString& appStr) {
  MenuPtr menu = nullptr;
  int32_t menuID = 0;
  int32_t beforeIndex = 0;
  const OSErr err =
      MBMenuBarGetCmdMenuAndBeforeCmdItem(bar, parentMenuCmdID, menu, menuID, beforeCmdID, afterCmdID, beforeIndex);
  if (err != 0) return err;
  // The new submenu's own id is dropped; callers reach the submenu later through subMenuCmdID.
  int32_t newSubMenuID = 0;
  return MBMenuAddSubMenu(admin, *menu, menuID, beforeIndex, label, enabled, checked, subMenuCmdID, appStr,
                          newSubMenuID);
}

OSErr MBMenuBarDeleteItemByCmdID(MenuAdmin& admin, MenuBar& bar, int32_t itemCmdID) {
  MenuPtr menu = nullptr;
  MenuItemPtr item = nullptr;
  // An id that names a main menu is refused; MBMenuBarDeleteMainMenuByCmdID removes those.
  if (!MBMenuBarLookUpCmdID(bar, itemCmdID, menu, item) || item == nullptr) return kMBBadParameter;
  return MBMenuDeleteItem(admin, *menu, item->miParentMenuID, IndexOfItem(item));
}

OSErr MBMenuBarShrinkMenuByCmdID(MenuAdmin& admin, MenuBar& bar, int32_t menuCmdID, int32_t keepCmdID) {
  MenuPtr menu = nullptr;
  int32_t parentMenuID = 0;
  int32_t parentCmdID = 0;
  int32_t menuID = 0;
  OSErr err = MBMenuBarGetMenuByCmdID(bar, menuCmdID, menu, parentMenuID, parentCmdID, menuID);
  if (err != 0) return err;
  // Number of items to leave standing. Without a keepCmdID it stays 0 and the menu is emptied.
  int32_t keep = 0;
  if (keepCmdID != 0) {
    MenuPtr keepMenu = nullptr;
    MenuItemPtr keepItem = nullptr;
    if (!MBMenuBarLookUpCmdID(bar, keepCmdID, keepMenu, keepItem) || keepItem == nullptr || keepMenu != menu)
      return kMBBadParameter;
    keep = IndexOfItem(keepItem);
  }
  MenuItemsPtr items = nullptr;
  int32_t mainIndex = 0;
  err = MBMenuGetMenu(*menu, menuID, items, mainIndex);
  // Deletes from the end, so the positions of the items that stay do not shift. With 7 items and
  // keep 4, items 7, 6 and 5 go. The first error ends the loop and is returned, and the items
  // deleted until then stay deleted.
  while (err == 0 && DiffTreeGetCount(*items) > keep)
    err = MBMenuDeleteItem(admin, *menu, menuID, DiffTreeGetCount(*items));
  return err;
}

OSErr MBMenuBarCheckItemByCmdID(MenuBar& bar, int32_t itemCmdID, bool checked) {
  MenuPtr menu = nullptr;
  MenuItemPtr item = nullptr;
  // Only plain items can carry a check mark; main menus and items with a submenu are refused.
  if (!MBMenuBarLookUpCmdID(bar, itemCmdID, menu, item) || item == nullptr || item->miIsSubMenuFlag)
    return kMBBadParameter;
  return MBMenuItemCheck(*item, checked);
}

OSErr MBMenuBarEnableByCmdID(MenuBar& bar, int32_t cmdID, bool enabled) {
  MenuPtr menu = nullptr;
  MenuItemPtr item = nullptr;
  if (!MBMenuBarLookUpCmdID(bar, cmdID, menu, item)) return kMBBadParameter;
  return item != nullptr ? MBMenuItemEnable(*item, enabled) : MBMainMenuEnableMenu(*menu, enabled);
}

OSErr MBMenuBarIsEnabledByCmdID(MenuBar& bar, int32_t cmdID, bool& enabled) {
  MenuPtr menu = nullptr;
  MenuItemPtr item = nullptr;
  enabled = false;
  if (!MBMenuBarLookUpCmdID(bar, cmdID, menu, item)) return kMBBadParameter;
  // Reports the entry's own flag. The state of the menus above is not looked at, so an item in a
  // disabled menu can still read as enabled.
  enabled = item != nullptr ? item->miIsEnabledFlag : menu->mrIsEnabledFlag;
  return 0;
}

OSErr MBMenuBarSetStrByCmdID(MenuBar& bar, int32_t cmdID, const Str255& label) {
  MenuPtr menu = nullptr;
  MenuItemPtr item = nullptr;
  if (!MBMenuBarLookUpCmdID(bar, cmdID, menu, item)) return kMBBadParameter;
  return item != nullptr ? MBMenuItemSetStr(*item, label) : MBMainMenuSetMenuStr(*menu, label);
}

OSErr MBMenuBarCountMenuItemsByCmdID(MenuBar& bar, int32_t menuCmdID, int32_t& count) {
  count = 0;
  MenuPtr menu = nullptr;
  MenuItemPtr item = nullptr;
  if (!MBMenuBarLookUpCmdID(bar, menuCmdID, menu, item)) return kMBBadParameter;
  if (item == nullptr) {
    // Counts direct entries only: a submenu counts as one, however many items it holds.
    count = DiffTreeGetCount(menu->mrMainItems);
    return 0;
  }
  if (!item->miIsSubMenuFlag) return kMBBadParameter;
  count = DiffTreeGetCount(item->miSubItems);
  return 0;
}

OSErr MBMenuBarIterateMenuItemsByCmdID(MenuBar& bar, int32_t menuCmdID, const MBMenuItemFunction& function) {
  MenuPtr menu = nullptr;
  MenuItemPtr item = nullptr;
  if (!MBMenuBarLookUpCmdID(bar, menuCmdID, menu, item)) return kMBBadParameter;
  if (item != nullptr && !item->miIsSubMenuFlag) return kMBBadParameter;
  MenuItemsPtr items = item == nullptr ? &menu->mrMainItems : &item->miSubItems;
  // Visits the direct entries without descending into submenus, and hands the iteration's result
  // code back to the caller.
  return DiffTreeIterateErr(*items, [&](int32_t, void* element) { return function(static_cast<MenuItemPtr>(element)); });
}
