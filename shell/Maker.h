#pragma once

#include <QString>

// Who makes Pellicora and how to reach them: the texts of the links and what the shell opens.
namespace Maker {

QString productName();  // name and version, as the captions show it
QString notice();       // the maker's notice after the product name
QString webSiteLabel(); // the web address as the link shows it
QString webSite();      // the web address handed to the shell
QString emailAddress();
// The mailto: link of the about window, quoted, with subject and body left unencoded.
QString mailLink();
// The one name of the program on the desktop: its menu entry, icon and metadata files.
QString applicationId();

} // namespace Maker
