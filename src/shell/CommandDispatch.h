// Command dispatch: every menu choice arrives here as (command id, item
// name, application string) and is routed by id to the handler that owns it,
// through a fixed order of inclusive id ranges where the first match wins.
// After every command the menu bar is unhighlighted and the menus are brought
// up to date. DoMenuCmd2 issues the command of an existing item from code.
//
// The same unit holds the handlers of the five c-value submenus of the Julia
// sets and the set-up of the user-defined implicit surface.
#pragma once

#include <cstdint>

#include "toolbox/MenuEngine.h"
#include "toolbox/Str255.h"

// The menu bar's select callback.
void DoMenuEvent2(int32_t theItemCmdID, const Str255& theItemName, const MBAppString& theItemAppStr);
// The range chain for every id that DoMenuEvent2 does not take itself.
void DoOtherMenu2(int32_t theItemCmdID, const Str255& theItemName, const MBAppString& theItemAppStr);
// Issues the command of the item carrying the id, as if the user had chosen
// it; an id that no item carries does nothing.
void DoMenuCmd2(int32_t theItemCmdID);

// The c-value submenus: ItemNum is the item's position in its submenu, from 1.
void DoAttractorsMenu(int16_t ItemNum);
void DoBetweenAttractorsMenu(int16_t ItemNum);
void DoSiegelDiskMenu(int16_t ItemNum);
void DoOneScOpenCompMenu(int16_t ItemNum);
void DoOutsideMandelbrotMenu(int16_t ItemNum);

// Prepares the user-defined implicit surface (id 1132) and opens its formula
// dialog; it draws nothing itself.
void HandleUserDefinedImplicitSurface(const Str255& theItemName);

// ---- the route table, for callers and tests that need to know where an id goes

struct CommandIdRange {
  int32_t First;
  int32_t Last;
  // For the items of an object menu, the item of their category in the
  // Category menu (or its ODE submenu), whose state a chosen object starts
  // from; 0 for every other range.
  int32_t CategoryItem;
};

using CommandRouteInvoker = void (*)(int32_t theItemCmdID, const Str255& theItemName,
                                     const MBAppString& theItemAppStr);

struct CommandRoute {
  const char* HandlerName;
  CommandIdRange Ranges[8];
  int RangeCount;
  CommandRouteInvoker Invoke;
};

// The route of DoOtherMenu2 that takes the id (the first in order whose
// ranges hold it), or nil when none does.
const CommandRoute* FindOtherMenuRoute(int32_t theItemCmdID);
// Name of the handler DoMenuEvent2 hands the id to: "DoAppleMenu2",
// "DoFileMenu2", "DoEditMenu2", a route's handler name, or "" for an id that
// reaches the unknown-item message.
const char* MenuEventHandlerName(int32_t theItemCmdID);

// Seam for tests: called by DoMenuEvent2 with each command it routes (id 0
// excepted) and the name of the handler it goes to. Nil by default.
using MenuEventObserver = void (*)(int32_t theItemCmdID, const Str255& theItemName,
                                   const MBAppString& theItemAppStr, const char* handlerName);
void SetMenuEventObserver(MenuEventObserver observer);
