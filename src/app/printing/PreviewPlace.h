#pragma once
// The print preview a printing window shows its documents in. The launcher
// makes one and hands it to every window it opens, so that every report and
// plot of a session goes to the one "Print Preview Form"; a window opened on
// its own makes its own. The preview window is created at its first use and
// goes with the last window that holds it.

#include <QtCore/QPointer>

#include <memory>

class TPreviewForm;

class TPreviewPlace {
public:
    TPreviewPlace() = default;
    ~TPreviewPlace();
    TPreviewPlace(const TPreviewPlace&) = delete;
    TPreviewPlace& operator=(const TPreviewPlace&) = delete;

    // The preview window, created on first use.
    TPreviewForm* form();
    // The preview window when it has been created, else null.
    TPreviewForm* existing() const;

private:
    QPointer<TPreviewForm> m_form;
};

using PreviewPlace = std::shared_ptr<TPreviewPlace>;

// The place handed in, or a new one of the window's own when none was.
inline PreviewPlace previewPlaceOr(PreviewPlace given)
{
    return given ? std::move(given) : std::make_shared<TPreviewPlace>();
}
