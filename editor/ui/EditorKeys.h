#pragma once

#include "editor/ui/AlbumLayout.h"

#include <QKeyCombination>
#include <array>

// The card editor's keyboard shortcuts: each presses its command's button.
struct EditorKey
{
    EditorCommand command;
    QKeyCombination keys;
    const char* name; // as the status line and the guide show it
};

namespace EditorKeys {
const std::array<EditorKey, 11>& all();
// The shortcut of a command; null when it has none.
const EditorKey* of(EditorCommand command);
} // namespace EditorKeys
