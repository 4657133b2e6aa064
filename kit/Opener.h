#pragma once

// Who opened a dialog. A dialog hands its result back only when it was opened by the one it
// is made for, so a dialog reused from elsewhere can never write into the wrong window.
enum class Opener
{
    Album,     // the card editor, for its card
    DataAlbum, // the card editor, for its date field
};
