/*
 * Keeps the editor's eleven keyboard shortcuts in one static table built on first use, and finds a
 * command's entry by linear search. TfrmAlbum binds each entry to its command's button and claims
 * the keys from the edits. AlbumLayout appends each entry's name to the matching status text.
 */
#include "editor/ui/EditorKeys.h"

namespace EditorKeys {

const std::array<EditorKey, 11>& all()
{
    // Key names as printed on Italian keyboards.
    static const std::array<EditorKey, 11> keys{{
        {EditorCommand::Indietro, Qt::Key_PageUp, "PagSu"},
        {EditorCommand::Avanti, Qt::Key_PageDown, "PagGiù"},
        {EditorCommand::Primo, Qt::CTRL | Qt::Key_Home, "Ctrl+Home"},
        {EditorCommand::Ultimo, Qt::CTRL | Qt::Key_End, "Ctrl+Fine"},
        {EditorCommand::Nuovo, Qt::CTRL | Qt::Key_N, "Ctrl+N"},
        {EditorCommand::Duplica, Qt::CTRL | Qt::Key_D, "Ctrl+D"},
        {EditorCommand::Salva, Qt::CTRL | Qt::Key_S, "Ctrl+S"},
        {EditorCommand::Trova, Qt::CTRL | Qt::Key_F, "Ctrl+F"},
        {EditorCommand::Stampa, Qt::CTRL | Qt::Key_P, "Ctrl+P"},
        {EditorCommand::Guida, Qt::Key_F1, "F1"},
        {EditorCommand::Provini, Qt::CTRL | Qt::Key_G, "Ctrl+G"},
    }};
    return keys;
}

const EditorKey* of(EditorCommand command)
{
    // The first match is returned. Commands missing from the table, such as Esci, give null.
    for (const EditorKey& key : all())
        if (key.command == command)
            return &key;
    return nullptr;
}

} // namespace EditorKeys
