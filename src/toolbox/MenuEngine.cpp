// The menu engine over GTK+: menu ids, menu and item records with their
// widgets, per-item state and the two item signal handlers.
#include "toolbox/MenuEngine.h"

#include <gtk/gtk.h>

#include <algorithm>
#include <new>

#include "toolbox/MenuBar.h"
#include "toolbox/RandomAndCase.h"
#include "toolbox/Windows.h"

namespace {

// Going through unsigned char keeps characters of 0x80 and above from turning into negative values
// where char is signed.
char UpperCaseChar(char c) { return static_cast<char>(MBUpperCaseChar(static_cast<unsigned char>(c))); }
char LowerCaseChar(char c) { return static_cast<char>(MBLowerCaseChar(static_cast<unsigned char>(c))); }

// Only a label that is exactly "-" makes a separator; "--" or "- " is an ordinary text item.
bool IsSeparatorLabel(const Str255& label) { return label.View() == "-"; }

// The element of an item tree as a record.
MenuItemPtr ItemAt(MenuItemsPtr items, int32_t index) {
  return static_cast<MenuItemPtr>(DiffTreeFind(*items, index));
}

// Declared ahead because the two routines call each other: the done routine destroys a record, and
// destroying a record runs the done routine on its sub-items.
void DestroyItemRecord(MenuAdmin& admin, MenuItemRecord& item);

// Done routine of an item tree: tears the record down and runs its destructor
// (the tree only frees the block).
DiffTreeDoneProc ItemDoneProc(MenuAdmin& admin) {
  // The administration is captured by reference, so the routine must not be kept beyond the tree
  // call it is made for.
  return [&admin](int32_t, void* element) {
    auto* item = static_cast<MenuItemPtr>(element);
    DestroyItemRecord(admin, *item);
    // Records are built with placement new in AddItemRecord, so the destructor has to be called by
    // hand; otherwise whatever the record's members hold would leak when the tree frees the block.
    item->~MenuItemRecord();
  };
}

// Destroying an item record: its sub-items first (last index first), then its
// submenu is detached and destroyed, then its own widget; its submenu id goes
// back to the administration.
void DestroyItemRecord(MenuAdmin& admin, MenuItemRecord& item) {
  // Sub-items go first because their widgets are children of the submenu: destroying the submenu
  // earlier would destroy those widgets too and leave each sub-item's miItemRef pointing at a dead
  // widget.
  DiffTreeDone(item.miSubItems, ItemDoneProc(admin));
  if (item.miSubMenuRef != nullptr) {
    // Detaching drops only the entry's hold on the submenu. The engine's own reference from
    // MBNewMenu keeps it valid for the two calls below.
    if (item.miItemRef != nullptr) gtk_menu_item_set_submenu(GTK_MENU_ITEM(item.miItemRef), nullptr);
    GtkWidget* sub = item.miSubMenuRef;
    item.miSubMenuRef = nullptr;
    gtk_widget_destroy(sub);
    // Gives back the reference that MBNewMenu took with g_object_ref_sink. gtk_widget_destroy
    // alone does not release it, so the menu object would stay in memory.
    g_object_unref(sub);
  }
  if (item.miItemRef != nullptr) {
    GtkWidget* w = item.miItemRef;
    // The field is cleared before the widget is destroyed, so code that runs during the
    // destruction finds no widget in the record.
    item.miItemRef = nullptr;
    gtk_widget_destroy(w);
  }
  item.miAppStr.clear();
  item.miName.Clear();
  if (item.miIsSubMenuFlag && item.miSubMenuID != 0) {
    MBMenuAdminRecycleID(admin, item.miSubMenuID);
    item.miSubMenuID = 0;
  }
}

// Depth-first search of an item tree for the submenu entry with the menu id.
MenuItemPtr FindSubMenuEntry(MenuItemsPtr items, int32_t menuID) {
  // Only submenu entries are compared or descended into. The result is null when no entry has the
  // id, and the walk stops at every level as soon as one is found. The time grows with the number
  // of items, unlike a look-up by command id.
  MenuItemPtr found = nullptr;
  bool stop = false;
  DiffTreeIterateUntil(*items, [&](int32_t, void* element, bool& s) {
    auto* item = static_cast<MenuItemPtr>(element);
    if (item->miIsSubMenuFlag && item->miSubMenuID == menuID) {
      found = item;
    } else if (item->miIsSubMenuFlag) {
      found = FindSubMenuEntry(&item->miSubItems, menuID);
    }
    s = found != nullptr;
  }, stop);
  return found;
}

// Index of a record in the item tree that holds it (0 when absent).
int32_t IndexInParent(MenuItemsPtr items, MenuItemPtr item) {
  // Records are compared by address. Tree indexes start at 1, which leaves 0 free to mean absent.
  int32_t index = 0;
  bool stop = false;
  DiffTreeIterateUntil(*items, [&](int32_t pos, void* element, bool& s) {
    if (element == item) {
      index = pos;
      s = true;
    }
  }, stop);
  return index;
}

// Chooses the index for an item added before beforeIndex in a menu of
// n items, making room when it goes in between.
OSErr MakeRoomForItem(MenuItemsPtr items, int32_t beforeIndex, int32_t& index) {
  // With three items, index 4 or kMBAppendItemIndex appends at 4 and moves nothing. Index 2 opens
  // an empty line at 2, so the old items 2 and 3 become 3 and 4. In an empty menu only index 1 or
  // the append value is accepted.
  const int32_t n = DiffTreeGetCount(*items);
  if (beforeIndex == kMBAppendItemIndex || beforeIndex == n + 1) {
    index = n + 1;
    return 0;
  }
  if (beforeIndex < 1 || beforeIndex > n) return kMBBadParameter;
  const OSErr err = DiffTreeInsertEmptyLines(*items, beforeIndex, 1);
  if (err != 0) return err;
  index = beforeIndex;
  return 0;
}

// Takes back the room made for an item whose creation failed.
void UndoRoomForItem(MenuItemsPtr items, int32_t index, int32_t countBefore) {
  // Only an insertion in between opened a line. With three items before, index 2 is taken back,
  // while index 4 was an append and has nothing to remove. No done routine is passed because no
  // record has been built in that line.
  if (index <= countBefore) DiffTreeRemoveLines(*items, index, index, nullptr);
}

// Steps 2 to 4 of adding: the index and the filled record (no widget yet).
OSErr AddItemRecord(MenuRecord& menu, int32_t menuID, _GtkWidget* parentMenu, MenuItemsPtr items,
                    int32_t beforeIndex, const Str255& label, bool enabled, bool checked, char key,
                    int16_t modifiers, bool canCheck, int32_t cmdID, const MBAppString& appStr,
                    MenuItemPtr& item, int32_t& index) {
  item = nullptr;
  // Counted before MakeRoomForItem, which raises the count when it opens a line; UndoRoomForItem
  // needs the earlier number to tell an insertion from an append.
  const int32_t countBefore = DiffTreeGetCount(*items);
  OSErr err = MakeRoomForItem(items, beforeIndex, index);
  if (err != 0) return err;
  void* element = nullptr;
  bool isNew = false;
  err = DiffTreeFindInsert(*items, index, element, isNew);
  if (err != 0) {
    UndoRoomForItem(items, index, countBefore);
    return err;
  }
  // An element already present would be a live record, and constructing a new one over it would
  // lose its strings, widgets and sub-items.
  if (!isNew) return kTreeInternalError;
  // The tree supplies raw memory, so the record is constructed in place. Its address is then
  // handed out as signal handler data, to the command index and as the parent entry of sub-items,
  // so a record must stay at this address for as long as it lives.
  item = new (element) MenuItemRecord();
  item->miMenuPtr = &menu;
  item->miParentMenuID = menuID;
  item->miParentMenuRef = parentMenu;
  item->miItemRef = nullptr;
  item->miCmdID = cmdID;
  item->miAppStr = appStr;
  item->miName = label;
  item->miCommandModifiers = modifiers;
  item->miCommandKey = key;
  item->miCommandKeyUpperCase = UpperCaseChar(key);
  item->miCommandKeyLowerCase = LowerCaseChar(key);
  // This flag is true only while the engine itself changes a check mark. Both signal handlers
  // return at once when they see it, which keeps such a change from being taken for a choice by
  // the user.
  item->miGtkActivateBug = false;
  item->miCanCheckFlag = canCheck;
  item->miIsEnabledFlag = enabled;
  // Lines and submenu entries are added with canCheck false, so they start unchecked whatever the
  // caller asked for.
  item->miIsCheckedFlag = canCheck && checked;
  item->miIsSubMenuFlag = false;
  item->miSubMenuID = 0;
  // Plain items get an empty sub-tree too, because DestroyItemRecord runs DiffTreeDone on it
  // without looking at miIsSubMenuFlag.
  DiffTreeInit(item->miSubItems, sizeof(MenuItemRecord));
  item->miParentItems = items;
  item->miParentEntry = nullptr;
  return 0;
}

// Removes a record that could not get its widget; the later items move back.
void DropItemRecord(MenuAdmin* admin, MenuItemsPtr items, int32_t index) {
  // Without an administration only the destructor runs, which is enough for a plain item that has
  // no widget and no submenu yet. A submenu entry needs the administration, since its record
  // already owns a menu widget and a menu id that must be released.
  DiffTreeRemoveLines(*items, index, index, [admin](int32_t, void* element) {
    auto* item = static_cast<MenuItemPtr>(element);
    if (admin != nullptr) DestroyItemRecord(*admin, *item);
    item->~MenuItemRecord();
  });
}

// The submenu entry that owns an item tree, if any, for the records' links.
MenuItemPtr EntryOwning(MenuRecord& menu, int32_t menuID) {
  // Items directly in the main menu have no owning entry, so their parent link is null.
  if (menuID == menu.mrMainMenuID) return nullptr;
  return FindSubMenuEntry(&menu.mrMainItems, menuID);
}

// The shared body of MBMenuAddItem and MBMenuAddLine.
OSErr AddItemOrLine(MenuRecord& menu, int32_t menuID, int32_t beforeIndex, const Str255& label, bool enabled,
                    bool checked, char key, int16_t modifiers, bool canCheck, int32_t cmdID,
                    const MBAppString& appStr) {
  GtkWidget* gtkMenu = nullptr;
  GtkWidget* entry = nullptr;
  MenuItemsPtr items = nullptr;
  int32_t mainIndex = 0;
  // The record is made before the widget because the signal handlers take the record as their
  // data. The widget then joins the GTK menu, and the command index hears of the item last, so an
  // item that failed on the way is never indexed.
  OSErr err = MBGetMenu(menu, menuID, gtkMenu, entry, items, mainIndex);
  if (err != 0) return err;
  MenuItemPtr item = nullptr;
  int32_t index = 0;
  err = AddItemRecord(menu, menuID, gtkMenu, items, beforeIndex, label, enabled, checked, key, modifiers,
                      canCheck, cmdID, appStr, item, index);
  if (err != 0) return err;
  item->miParentEntry = EntryOwning(menu, menuID);
  GtkWidget* widget = nullptr;
  err = MBNewMenuItemRef(label, canCheck, widget, item);
  if (err != 0) {
    DropItemRecord(nullptr, items, index);
    return err;
  }
  item->miItemRef = widget;
  // GTK counts positions from 0 and the tree from 1: the item at index 1 goes to position 0, and
  // one appended to three items has index 4 and goes to position 3. Both orders must stay the
  // same, as items are addressed by tree index.
  gtk_menu_shell_insert(GTK_MENU_SHELL(gtkMenu), widget, index - 1);
  if (!enabled) gtk_widget_set_sensitive(widget, FALSE);
  // The widget type is tested as well because MBMenuAddItem passes canCheck as true even for the
  // label "-", for which MBNewMenuItemRef makes a separator.
  if (canCheck && GTK_IS_CHECK_MENU_ITEM(widget)) {
    // Setting the mark makes GTK emit "activate" and "toggled". Without the flag, adding an item
    // that starts checked would run its command.
    item->miGtkActivateBug = true;
    gtk_check_menu_item_set_active(GTK_CHECK_MENU_ITEM(widget), item->miIsCheckedFlag);
    item->miGtkActivateBug = false;
  }
  // The accelerator emits "activate" on the widget, so a key equivalent takes the same path
  // through MBMenuItemSelectCallback as a click. With key 0, or in a menu without an accel group,
  // the item gets no accelerator.
  if (key != 0 && menu.mrAccelGroup != nullptr) {
    guint gtkKey = 0;
    int32_t gtkModifiers = 0;
    uint32_t k = 0;
    MBGetGtkAccelarator(key, modifiers, k, gtkModifiers);
    gtkKey = k;
    gtk_widget_add_accelerator(widget, "activate", menu.mrAccelGroup, gtkKey,
                               static_cast<GdkModifierType>(gtkModifiers), GTK_ACCEL_VISIBLE);
  }
  if (menu.mrMenuBarPtr != nullptr) MBMenuBarNoteAdded(*menu.mrMenuBarPtr, cmdID, &menu, item);
  return 0;
}

// Finds an item of a menu by index.
OSErr LocateItem(MenuRecord& menu, int32_t menuID, int32_t index, MenuItemPtr& item) {
  MenuItemsPtr items = nullptr;
  int32_t mainIndex = 0;
  item = nullptr;
  OSErr err = MBMenuGetMenu(menu, menuID, items, mainIndex);
  if (err != 0) return err;
  item = ItemAt(items, index);
  return item == nullptr ? kMBBadParameter : 0;
}

}  // namespace

// ---- menu ids

void MBMenuAdminInit(MenuAdmin& admin, int32_t firstID) {
  admin.maFirstID = firstID;
  // A last id of 0 means that no id has been handed out yet, so the first request returns
  // maFirstID itself.
  admin.maLastID = 0;
  admin.maFreeIDs.clear();
}

// Returned ids are used again first, the latest one before the others. With a first id of 128,
// three requests give 128, 129 and 130; after 129 is recycled the next request gives 129 again,
// and the one after that 131.
OSErr MBMenuAdminNewID(MenuAdmin& admin, int32_t& newID) {
  if (!admin.maFreeIDs.empty()) {
    newID = admin.maFreeIDs.back();
    admin.maFreeIDs.pop_back();
    return 0;
  }
  if (admin.maLastID == 0) {
    newID = admin.maFirstID;
    admin.maLastID = newID;
    return 0;
  }
  // The range is used up and no id has come back; the caller gets 0, which no menu answers to.
  if (admin.maLastID == kMBMaxMenuID) {
    newID = 0;
    return kMBBadParameter;
  }
  newID = admin.maLastID + 1;
  admin.maLastID = newID;
  return 0;
}

void MBMenuAdminRecycleID(MenuAdmin& admin, int32_t id) {
  // Ids that were never handed out are ignored, and so is 0. Teardown can therefore pass the id of
  // a menu whose allocation failed.
  if (id == 0 || id > admin.maLastID || id < admin.maFirstID) return;
  // An id given back twice would later be handed to two menus at once.
  if (std::find(admin.maFreeIDs.begin(), admin.maFreeIDs.end(), id) != admin.maFreeIDs.end()) return;
  admin.maFreeIDs.push_back(id);
}

// ---- menus and items

OSErr MBMenuInit(MenuAdmin& admin, MenuRecord& menu, MenuBarPtr bar, MenuType type, MenuDefProcPtr,
                 void* refCon, int32_t cmdID, const MBAppString& appStr, int32_t& mainMenuID) {
  // Only the record is set up here; the widgets stay null. Earlier pointers are overwritten
  // without being released, so a menu in use must go through MBMenuDone first.
  menu.mrMenuBarPtr = bar;
  menu.mrMenuType = type;
  menu.mrIsEnabledFlag = false;
  menu.mrIsHiddenFlag = false;
  menu.mrMainMenuRef = nullptr;
  menu.mrMainMenuItemRef = nullptr;
  menu.mrAccelGroup = nullptr;
  menu.mrMenuTitle.Clear();
  menu.mrMainMenuRefCon = refCon;
  menu.mrMainCmdID = cmdID;
  menu.mrMainAppStr = appStr;
  // On failure the id is 0, and the error is both kept in the record and returned. The item tree
  // is still initialised below, so the record can be torn down like any other.
  menu.mrMainMenuErr = MBMenuAdminNewID(admin, menu.mrMainMenuID);
  DiffTreeInit(menu.mrMainItems, sizeof(MenuItemRecord));
  menu.mrIsInHilite = false;
  mainMenuID = menu.mrMainMenuID;
  return menu.mrMainMenuErr;
}

OSErr MBNewMenu(int32_t, void*, MenuType type, const Str255& title, _GtkWidget*& titleItem,
                _GtkWidget*& gtkMenu) {
  // A title item is made only when the caller passes none. MBMenuAddSubMenu hands in an existing
  // entry widget, since a submenu's own entry is created later with its record.
  if (type == eMenuTypeTop && titleItem == nullptr) {
    const OSErr err = MBNewMenuItemRef(title, false, titleItem, nullptr);
    if (err != 0) return err;
  }
  GtkWidget* m = gtk_menu_new();
  if (m == nullptr) return kMBOutOfMemory;
  // The engine holds its own reference, so that a menu outlives its detachment
  // until the engine destroys it.
  g_object_ref_sink(m);
  gtkMenu = m;
  if (type == eMenuTypeTop && !title.Empty()) gtk_menu_set_title(GTK_MENU(m), title.ToUTF8().c_str());
  return 0;
}

OSErr MBNewMenuItemRef(const Str255& label, bool canCheck, _GtkWidget*& widget, MenuItemPtr item) {
  GtkWidget* w = nullptr;
  const bool separator = IsSeparatorLabel(label);
  // An empty label gives an item without a label, not a separator.
  if (label.Empty()) {
    w = canCheck ? gtk_check_menu_item_new() : gtk_menu_item_new();
  } else if (separator) {
    w = gtk_separator_menu_item_new();
  } else {
    const std::string utf8 = label.ToUTF8();
    w = canCheck ? gtk_check_menu_item_new_with_label(utf8.c_str()) : gtk_menu_item_new_with_label(utf8.c_str());
  }
  widget = w;
  if (w == nullptr) return kMBOutOfMemory;
  // GTK widgets start hidden, and showing a menu does not show its items, so each item is shown
  // here.
  gtk_widget_show(w);
  // Title items of main menus come without a record and get no handlers. Separators get no select
  // handler, as there is nothing to choose.
  if (item != nullptr) {
    if (!separator) g_signal_connect(w, "activate", G_CALLBACK(MBMenuItemSelectCallback), item);
    if (item->miCanCheckFlag && GTK_IS_CHECK_MENU_ITEM(w))
      g_signal_connect(w, "toggled", G_CALLBACK(MBMenuItemToggleCallback), item);
  }
  return 0;
}

OSErr MBGetMenu(MenuRecord& menu, int32_t menuID, _GtkWidget*& gtkMenu, _GtkWidget*& entryWidget,
                MenuItemsPtr& items, int32_t& mainIndex) {
  mainIndex = 0;
  // Id 0 is ruled out first, because a main menu whose id could not be allocated holds 0 and would
  // otherwise match.
  if (menuID != 0 && menuID == menu.mrMainMenuID) {
    gtkMenu = menu.mrMainMenuRef;
    entryWidget = menu.mrMainMenuItemRef;
    items = &menu.mrMainItems;
    return 0;
  }
  MenuItemPtr entry = menuID == 0 ? nullptr : FindSubMenuEntry(&menu.mrMainItems, menuID);
  if (entry == nullptr) {
    gtkMenu = nullptr;
    entryWidget = nullptr;
    items = nullptr;
    return kMBBadParameter;
  }
  gtkMenu = entry->miSubMenuRef;
  entryWidget = entry->miItemRef;
  items = &entry->miSubItems;
  // The main index is set only for a submenu hanging directly in the main menu. For the main menu
  // itself and for deeper submenus it stays 0.
  if (entry->miParentItems == &menu.mrMainItems) mainIndex = IndexInParent(&menu.mrMainItems, entry);
  return 0;
}

OSErr MBMenuGetMenu(MenuRecord& menu, int32_t menuID, MenuItemsPtr& items, int32_t& mainIndex) {
  GtkWidget* gtkMenu = nullptr;
  GtkWidget* entry = nullptr;
  return MBGetMenu(menu, menuID, gtkMenu, entry, items, mainIndex);
}

OSErr MBMenuAddItem(MenuRecord& menu, int32_t menuID, int32_t beforeIndex, const Str255& label, bool enabled,
                    bool checked, char key, int16_t modifiers, int32_t cmdID, const MBAppString& appStr) {
  // Every item added here is checkable, even when it starts unchecked, so that MBMenuItemCheck can
  // mark it later.
  return AddItemOrLine(menu, menuID, beforeIndex, label, enabled, checked, key, modifiers, true, cmdID, appStr);
}

OSErr MBMenuAddLine(MenuRecord& menu, int32_t menuID, int32_t beforeIndex, int32_t cmdID) {
  // The line is added disabled, without key or check mark. Its command id still goes to the index,
  // so a line can be found by id like an item.
  return AddItemOrLine(menu, menuID, beforeIndex, Str255("-"), false, false, 0, 0, false, cmdID, MBAppString());
}

OSErr MBMenuAddSubMenu(MenuAdmin& admin, MenuRecord& menu, int32_t menuID, int32_t beforeIndex,
                       const Str255& label, bool enabled, bool checked, int32_t cmdID, const MBAppString& appStr,
                       int32_t& newSubMenuID) {
  newSubMenuID = 0;
  GtkWidget* parentMenu = nullptr;
  GtkWidget* parentEntry = nullptr;
  MenuItemsPtr items = nullptr;
  int32_t mainIndex = 0;
  OSErr err = MBGetMenu(menu, menuID, parentMenu, parentEntry, items, mainIndex);
  if (err != 0) return err;
  int32_t subID = 0;
  // The id and the menu widget are obtained before the parent menu is changed, so a failure up to
  // that point leaves the parent's items as they were.
  err = MBMenuAdminNewID(admin, subID);
  if (err != 0) return err;
  GtkWidget* subMenu = nullptr;
  GtkWidget* entryWidget = parentEntry;  // passed in, so no title item is made
  err = MBNewMenu(subID, nullptr, menu.mrMenuType, Str255(), entryWidget, subMenu);
  if (err != 0) {
    MBMenuAdminRecycleID(admin, subID);
    return err;
  }
  MenuItemPtr item = nullptr;
  int32_t index = 0;
  err = AddItemRecord(menu, menuID, parentMenu, items, beforeIndex, label, enabled, checked, 0, 0, false, cmdID,
                      appStr, item, index);
  if (err != 0) {
    // The record does not exist yet, so the new menu and its id are still held by this method and
    // must be released by hand.
    gtk_widget_destroy(subMenu);
    g_object_unref(subMenu);
    MBMenuAdminRecycleID(admin, subID);
    return err;
  }
  item->miParentEntry = EntryOwning(menu, menuID);
  // From here the record owns the submenu and its id. The flag also makes MBMenuItemSelectCallback
  // ignore the "activate" that GTK emits on an entry with a submenu.
  item->miIsSubMenuFlag = true;
  item->miSubMenuID = subID;
  item->miSubMenuRef = subMenu;
  GtkWidget* widget = nullptr;
  err = MBNewMenuItemRef(label, false, widget, item);
  if (err != 0) {
    // Destroying the record releases both the submenu and the id, so neither may be released here
    // again.
    DropItemRecord(&admin, items, index);
    return err;
  }
  item->miItemRef = widget;
  gtk_menu_shell_insert(GTK_MENU_SHELL(parentMenu), widget, index - 1);
  gtk_menu_item_set_submenu(GTK_MENU_ITEM(widget), subMenu);
  if (!enabled) gtk_widget_set_sensitive(widget, FALSE);
  if (menu.mrMenuBarPtr != nullptr) MBMenuBarNoteAdded(*menu.mrMenuBarPtr, cmdID, &menu, item);
  newSubMenuID = subID;
  return 0;
}

OSErr MBMenuDeleteItem(MenuAdmin& admin, MenuRecord& menu, int32_t menuID, int32_t index) {
  MenuItemsPtr items = nullptr;
  int32_t mainIndex = 0;
  OSErr err = MBMenuGetMenu(menu, menuID, items, mainIndex);
  if (err != 0) return err;
  const int32_t n = DiffTreeGetCount(*items);
  if (index < 1 || index > n) return kMBBadParameter;
  if (DiffTreeFind(*items, index) == nullptr) return kTreeInternalError;
  // The done routine tears down the item with everything below it, and the later items move back
  // by one index. Pointers to the removed records are invalid afterwards.
  err = DiffTreeRemoveLines(*items, index, index, ItemDoneProc(admin));
  // The index may hold pointers to the record or its sub-items, so it is invalidated whatever the
  // removal returned.
  if (menu.mrMenuBarPtr != nullptr) MBMenuBarNoteRemoved(*menu.mrMenuBarPtr);
  return err;
}

OSErr MBMenuItemCheck(MenuItemRecord& item, bool checked) {
  // An item that cannot be checked, or has no widget, is left unchanged and the call still reports
  // success.
  if (!item.miCanCheckFlag || item.miItemRef == nullptr) return 0;
  item.miIsCheckedFlag = checked;
  // The earlier value is restored instead of false, so a call made while the flag is already set
  // does not end the outer protection early.
  const bool saved = item.miGtkActivateBug;
  item.miGtkActivateBug = true;
  if (GTK_IS_CHECK_MENU_ITEM(item.miItemRef))
    gtk_check_menu_item_set_active(GTK_CHECK_MENU_ITEM(item.miItemRef), checked);
  item.miGtkActivateBug = saved;
  return 0;
}

OSErr MBMenuItemEnable(MenuItemRecord& item, bool enabled) {
  if (item.miIsEnabledFlag != enabled) {
    item.miIsEnabledFlag = enabled;
    if (item.miItemRef != nullptr) gtk_widget_set_sensitive(item.miItemRef, enabled);
  }
  return 0;
}

OSErr MBMenuItemSetStr(MenuItemRecord& item, const Str255& label) {
  // Renaming keeps the kind of widget: setting "-" on a text item shows a hyphen and does not turn
  // it into a separator.
  if (item.miName != label) {
    item.miName = label;
    if (item.miItemRef != nullptr) gtk_menu_item_set_label(GTK_MENU_ITEM(item.miItemRef), label.ToUTF8().c_str());
  }
  return 0;
}

OSErr MBMenuCheckItem(MenuRecord& menu, int32_t menuID, int32_t index, bool checked) {
  MenuItemPtr item = nullptr;
  // The forms by menu id and index only locate the record and leave the change to the routine that
  // works on the item; an unknown menu id or index gives kMBBadParameter.
  const OSErr err = LocateItem(menu, menuID, index, item);
  return err != 0 ? err : MBMenuItemCheck(*item, checked);
}

OSErr MBMenuEnableItem(MenuRecord& menu, int32_t menuID, int32_t index, bool enabled) {
  MenuItemPtr item = nullptr;
  const OSErr err = LocateItem(menu, menuID, index, item);
  return err != 0 ? err : MBMenuItemEnable(*item, enabled);
}

OSErr MBMenuSetItemStr(MenuRecord& menu, int32_t menuID, int32_t index, const Str255& label) {
  MenuItemPtr item = nullptr;
  const OSErr err = LocateItem(menu, menuID, index, item);
  return err != 0 ? err : MBMenuItemSetStr(*item, label);
}

OSErr MBMainMenuSetMenuStr(MenuRecord& menu, const Str255& title) {
  menu.mrMenuTitle = title;
  if (menu.mrMainMenuItemRef != nullptr)
    gtk_menu_item_set_label(GTK_MENU_ITEM(menu.mrMainMenuItemRef), title.ToUTF8().c_str());
  return 0;
}

OSErr MBMainMenuEnableMenu(MenuRecord& menu, bool enabled) {
  // A call that repeats the recorded state does not touch the widget.
  if (menu.mrIsEnabledFlag != enabled) {
    menu.mrIsEnabledFlag = enabled;
    if (menu.mrMainMenuItemRef != nullptr) gtk_widget_set_sensitive(menu.mrMainMenuItemRef, enabled);
  }
  return 0;
}

OSErr MBMenuDone(MenuAdmin& admin, MenuRecord& menu) {
  // Items go before the menu widget that contains theirs, and the submenu is detached before the
  // title item is destroyed. The command index is not invalidated here; that is left to the
  // caller.
  DiffTreeDone(menu.mrMainItems, ItemDoneProc(admin));
  if (menu.mrMainMenuItemRef != nullptr) {
    gtk_menu_item_set_submenu(GTK_MENU_ITEM(menu.mrMainMenuItemRef), nullptr);
    GtkWidget* title = menu.mrMainMenuItemRef;
    menu.mrMainMenuItemRef = nullptr;
    gtk_widget_destroy(title);
  }
  if (menu.mrMainMenuRef != nullptr) {
    GtkWidget* m = menu.mrMainMenuRef;
    menu.mrMainMenuRef = nullptr;
    gtk_widget_destroy(m);
    g_object_unref(m);
  }
  if (menu.mrAccelGroup != nullptr) {
    // The menu gives up one reference, so a group stored in mrAccelGroup must come with a
    // reference of its own.
    g_object_unref(menu.mrAccelGroup);
    menu.mrAccelGroup = nullptr;
  }
  menu.mrMenuTitle.Clear();
  menu.mrMainAppStr.clear();
  MBMenuAdminRecycleID(admin, menu.mrMainMenuID);
  // Clearing the id keeps it from being recycled through this record after another menu has
  // received it.
  menu.mrMainMenuID = 0;
  return 0;
}

// ---- signal handlers

void MBMenuItemSelectCallback(_GtkWidget*, MenuItemPtr item) {
  // Submenu entries have no command to run, and a set flag means that the engine is changing the
  // check mark itself.
  if (item == nullptr || item->miIsSubMenuFlag || item->miGtkActivateBug) return;
  MenuPtr menu = item->miMenuPtr;
  if (menu == nullptr || menu->mrMenuBarPtr == nullptr) return;
  MenuBar& bar = *menu->mrMenuBarPtr;
  if (bar.mbrSelectCallback != nullptr) {
    // Copies: the command may delete or rebuild this very item.
    const int32_t cmdID = item->miCmdID;
    const Str255 name = item->miName;
    const MBAppString appStr = item->miAppStr;
    XCommandBegins();
    // After this call neither the item nor its menu may be used, since the command may have
    // destroyed them.
    bar.mbrSelectCallback(cmdID, name, appStr);
    XCommandEnds();
  }
}

// GTK flips the mark by itself when a check item is chosen; this puts back the state in the
// record. An unchecked item that is clicked is unchecked again here, and the mark changes only
// when MBMenuItemCheck is called.
void MBMenuItemToggleCallback(_GtkWidget* widget, MenuItemPtr item) {
  if (item == nullptr || item->miIsSubMenuFlag || item->miGtkActivateBug) return;
  // Setting the mark emits the signals again; the flag stops this handler from calling itself and
  // the select handler from running the command for that change.
  item->miGtkActivateBug = true;
  if (widget != nullptr && GTK_IS_CHECK_MENU_ITEM(widget))
    gtk_check_menu_item_set_active(GTK_CHECK_MENU_ITEM(widget), item->miIsCheckedFlag);
  item->miGtkActivateBug = false;
}

void MBGetGtkAccelarator(char key, int16_t modifiers, uint32_t& gtkKey, int32_t& gtkModifiers) {
  // GDK key values equal the character codes for Latin-1, so the character is used directly;
  // unsigned char keeps the upper half from becoming huge values.
  gtkKey = static_cast<unsigned char>(key);
  // Control is added to whatever modifiers are given. Key 'S' with modifiers 0 becomes Control+S,
  // and with GDK_SHIFT_MASK it becomes Control+Shift+S.
  gtkModifiers = int32_t{modifiers} | GDK_CONTROL_MASK;
}
