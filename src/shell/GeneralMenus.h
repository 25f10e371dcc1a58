// The menus that stay in the bar for the whole run: File, Edit, Category,
// Documentation, Action (its fixed head), Settings, View and Animate, with
// their submenus. XSetupDefaultMenus builds them once at start-up.
//
// Every builder returns the code of its first failing call, or 0.
#pragma once

#include <cstdint>
#include <string>

#include "toolbox/ErrorCodes.h"

OSErr XAddFileMenu();
OSErr XAddCodecsSubItems(int32_t menuCmdID);
OSErr XAddEditMenu();
OSErr XAddCategoriesMenu();
OSErr XAddODESubItems(int32_t menuCmdID);
OSErr XAddDocumentationMenu(const std::string& documentsFolderPath);
OSErr XAddTopicsSubItems(int32_t menuCmdID);
// Adds nothing and returns kMBToDo: "User Topics" stays an empty submenu.
OSErr XAddUserTopicsSubItems(int32_t menuCmdID, const std::string& documentsFolderPath);
OSErr XAddQuickHelpSubItems(int32_t menuCmdID);
OSErr XAddActionMenu();
OSErr XAddSettingsMenu();
OSErr XAddLightSourcesSubItems(int32_t menuCmdID);
OSErr XAddViewMenu();
OSErr XAddAnimateMenu();
