#pragma once

#include "core/media/fontinspector.h"
#include "shared-views/filesystem/glyphpager.h"
#include "shared-views/office/keyedtask.h"

#include <QAbstractListModel>
#include <QHash>
#include <QImage>
#include <QList>
#include <QListView>
#include <QPointer>
#include <QWidget>

class QAbstractButton;
class QComboBox;
class QLineEdit;
class QStackedLayout;
class QVBoxLayout;

namespace tolvane {

class GhostIconButton;
class InkLabel;

// Text set in one face: the face's own outlines shaped by HarfBuzz, so a
// collection's later faces show as themselves, at its ideal size. The
// outlines are made off the GUI thread and handed in with setShape(); until
// then the line shows the last text it was given outlines for.
class FaceTextLine : public QWidget
{
    Q_OBJECT

public:
    explicit FaceTextLine(qreal size, QWidget *parent = nullptr);

    qreal pixelSize() const { return m_size; }
    // The text the line is to show.
    void setText(const QString &text) { m_text = text; }
    const QString &text() const { return m_text; }
    // The outlines being drawn, at the line's size with the baseline at y =
    // 0, and the line as they paint it when it was made with coverage(); a
    // face of bitmap or colour glyphs gives its image instead.
    void setShape(QPainterPath path, QImage coverage = {}, FontImage image = {});
    const QPainterPath &shape() const { return m_path; }
    const FontImage &image() const { return m_image; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    // The alpha of the line at a size as paintEvent() fills its outlines, at
    // a device pixel ratio; none for a line over 4,096 wide. Safe off the GUI thread.
    static QImage coverage(const QPainterPath &path, qreal size, qreal devicePixelRatio);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    qreal m_size;
    QString m_text;
    QPainterPath m_path;
    FontImage m_image;
    QImage m_coverage;
    // The coverage in the ink it was last painted with.
    QImage m_inked;
    QColor m_ink;
};

// The characters of one page of the glyph grid.
class GlyphPageModel : public QAbstractListModel
{
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    void setCharacters(QList<char32_t> characters);
    const QList<char32_t> &characters() const { return m_characters; }
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    static constexpr int scalarRole = Qt::UserRole + 1;

private:
    QList<char32_t> m_characters;
};

// What a glyph cell draws: the character's outline or image at the grid's
// size and its glyph number.
struct GlyphCell
{
    QPainterPath path;
    // The glyph of a face of bitmap or colour glyphs.
    FontImage image;
    quint16 glyph = 0;
};

// The paged grid of every character a face covers, by group, with the
// selected character's glyph number. Loads when shown, forgets when hidden.
// The grouping and each page's outlines are made off the GUI thread; a cell
// shows its code point until its outline comes.
class GlyphBrowser : public QWidget
{
    Q_OBJECT

public:
    explicit GlyphBrowser(const FontFace &face, int pageSize = 192, QWidget *parent = nullptr);

    static constexpr qreal glyphSize = 28;
    static constexpr qreal detailSize = 44;

    const GlyphPager &pager() const { return m_pager; }
    QComboBox *groupPicker() const { return m_groupPicker; }
    QListView *grid() const { return m_grid; }
    GhostIconButton *backButton() const { return m_back; }
    GhostIconButton *forwardButton() const { return m_forward; }
    InkLabel *pageLabel() const { return m_pageLabel; }
    FaceTextLine *detailGlyph() const { return m_detailGlyph; }
    InkLabel *detailText() const { return m_detailText; }
    InkLabel *message() const { return m_message; }

    void setGroup(FontInspector::Group group);
    void goBack();
    void goForward();
    void select(char32_t scalar);
    // The cell of a character of the page shown; nothing until the page's
    // outlines have come.
    const GlyphCell *cell(char32_t scalar) const;
    // Whether every cell of the page shown has its outline.
    bool isPageDrawn() const;
    // The width of one grid cell at the grid's current width.
    int cellWidth() const { return m_cellWidth; }

Q_SIGNALS:
    // The grouping finished (characters or a message).
    void loaded();
    // The outlines of the page shown have come.
    void pageDrawn();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void load();
    void outlinePage(const QList<char32_t> &page);
    void refresh();
    void showDetail();
    void layoutGrid();

    FontFace m_face;
    GlyphPager m_pager;
    KeyedTask m_task;
    KeyedTask m_pageTask;
    QComboBox *m_groupPicker;
    QStackedLayout *m_stack;
    InkLabel *m_message;
    QWidget *m_browsing;
    QWidget *m_busy;
    FaceTextLine *m_detailGlyph;
    InkLabel *m_detailText;
    QWidget *m_pagerRow;
    GhostIconButton *m_back;
    GhostIconButton *m_forward;
    InkLabel *m_pageLabel;
    QListView *m_grid;
    GlyphPageModel *m_model;
    // The cells of the page in m_cellsPage.
    QHash<char32_t, GlyphCell> m_cells;
    QList<char32_t> m_cellsPage;
    int m_cellWidth = 68;
};

// The specimen of a font file's faces: title and face picker, an editable
// sample at eight sizes, the face's names and facts, and the glyph browser.
class FontSpecimen : public QWidget
{
    Q_OBJECT

public:
    // faces is never empty.
    explicit FontSpecimen(QList<FontFace> faces, QWidget *parent = nullptr);

    int selectedFace() const { return m_selectedFace; }
    void setSelectedFace(int index);
    QString sample() const;
    void setSample(const QString &sample);

    InkLabel *title() const { return m_title; }
    QComboBox *facePicker() const { return m_facePicker; }
    QLineEdit *sampleField() const { return m_sampleField; }
    const QList<FaceTextLine *> &sizeLines() const { return m_lines; }
    GlyphBrowser *glyphBrowser() const { return m_browser; }
    QWidget *details() const { return m_details; }
    const QList<QAbstractButton *> &chips() const { return m_chips; }
    // Whether the size lines show the sample in the selected face.
    bool isShaped() const { return !m_shaping.isRunning(); }

Q_SIGNALS:
    // The size lines have their outlines.
    void shaped();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void showFace();
    // Outlines the sample at every size off the GUI thread.
    void shapeLines();

    QList<FontFace> m_faces;
    int m_selectedFace = 0;
    QVBoxLayout *m_column;
    InkLabel *m_title;
    QComboBox *m_facePicker = nullptr;
    QLineEdit *m_sampleField;
    QList<QAbstractButton *> m_chips;
    QList<FaceTextLine *> m_lines;
    QWidget *m_details = nullptr;
    QPointer<GlyphBrowser> m_browser;
    KeyedTask m_shaping;
};

} // namespace tolvane
