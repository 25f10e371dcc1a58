// The Documentation menu with its Topics and Quick Help submenus, and the
// opening of the documentation: PDF files in the folder "Daduraderur" beside
// the program's folder and web pages, each opened by the desktop's own
// application through the toolbox's launcher.
#pragma once

#include <cstdint>
#include <string>

#include "toolbox/MenuEngine.h"
#include "shell/CategoryPredicates.h"
#include "toolbox/Str255.h"

// No web address of online documentation is set for this program: "Online
// HTML Documentation" says so and points to the documentation beside the
// program. "Link To Tutorial Movies" opens its page from the documentation
// folder and says so when the page is not there.
inline const std::string kNoOnlineDocumentationText =
    "No online documentation is set for this program. \"Local HTML Documentation\" opens the documentation "
    "that comes with it.";
std::string TutorialMoviesMissingText(const std::string& page);

void DoHelpMenu2(int32_t theItemCmdID, const MBAppString& theItemAppStr);
void DoDocumentationMenu2(int32_t theItemCmdID, const MBAppString& theItemAppStr);
void DoTopicsMenu2(int32_t theItemCmdID, const MBAppString& theItemAppStr);

// DisplayATOInPDFVersion (CategoryPredicates.h) opens a file of the
// documentation folder.
// Opens a web page; a failure is told as "Error #" and the launcher's code.
void LaunchURL(const std::string& theURL);

// The documentation file of the current object by category and object;
// empty when there is none.
std::string ATOFileNameOfCurrentObject();
// About This Object: the object's file, else (voxel clouds) "Hydrogen.pdf",
// else the object's menu text with ".pdf", else "Text not yet written".
void ShowFormulas();
// About This Category: "ODE.pdf" in an ODE category, else (or when that
// fails) the category's menu text with ".pdf"; failures are not told.
void ShowTeX();
