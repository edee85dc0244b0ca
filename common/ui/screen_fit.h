#pragma once
// Windows whole on the screen they belong to. Every program calls
// InstallScreenFit() at its start; from then on each top-level window is
// kept whole on the free area of its screen (KeepOnScreen) when it is shown,
// again once its layout has its final size (a dialog fills its controls when
// it is first shown) and whenever its layout makes it larger. A window larger
// than the screen shrinks to it, down to its minimum size: content that cannot
// shrink that far goes into a CFitScrollArea. Window sizes come from the font
// in use (FontSize, ResizeForFont), never from fixed pixel numbers; the
// screen-fit test (tools/window_catalogue.cpp) opens every window at 1366x768.
#include <QRect>
#include <QScrollArea>
#include <QSize>

class QWidget;

// The free area (without task bars) of the screen the window belongs to: its
// own once it is shown, else its parent window's, else the primary screen.
QRect AvailableScreenArea(const QWidget* window);

// Shrinks the top-level window to the free area of its screen where it is
// larger (not below its minimum size) and moves its frame whole into that
// area. Nothing for a maximised, minimised or full-screen window.
void KeepOnScreen(QWidget* window);

// Installs that correction for every top-level window of the application
// (not for menus and tool tips). Once is enough; a second call does nothing.
void InstallScreenFit();

// A size in the widget's font: `columns` average characters wide and
// `lines` text lines high.
QSize FontSize(const QWidget* widget, double columns, double lines);

// Resizes the window to FontSize(window, columns, lines), at most to the free
// area of its screen and at least to what its layout needs.
void ResizeForFont(QWidget* window, double columns, double lines);
// The same for a size the caller computed (a list's columns).
void ResizeOnScreen(QWidget* window, QSize size);
// The same for the size the window's layout asks for: a dialog whose content
// lies in a CFitScrollArea opens showing all of it where the screen allows
// (a window left to itself takes at most two thirds of the screen's height).
void ResizeToContents(QWidget* window);

// A scroll area around the content that asks for the content's whole size
// (the dialog opens showing all of it where the screen allows) but shrinks to
// a few lines, so the content scrolls on a small screen. It takes the content.
// The dialog sizes itself with ResizeToContents once its layout is complete.
class CFitScrollArea : public QScrollArea {
  Q_OBJECT
 public:
  explicit CFitScrollArea(QWidget* content, QWidget* parent = nullptr);
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
};
