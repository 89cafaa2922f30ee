/*
 * Opens a picture through a real session and viewer, then lets tests find canvas points by image
 * fraction, send pointer input and read pixels back. A test calls show() first, because the
 * accessors and input helpers all go through the view it creates.
 */
#pragma once

// A shown viewer in edit mode over a generated picture, for the editor's widget tests.

#include "app/image/annotationeditor.h"
#include "app/image/imagecanvas.h"
#include "app/image/imagepreviewmodel.h"
#include "app/image/imagepreviewview.h"
#include "app/session/documentsession.h"
#include "core/base/localization.h"
#include "tests/app/image/imagetestfiles.h"
#include "tests/app/session/scripteddialogs.h"
#include "tests/app/session/sessiontestsupport.h"

#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

namespace tolvane::test {

class EditViewFixture : public ::testing::Test
{
protected:
    EditViewFixture() { installTranslations(*qApp); }
    ~EditViewFixture() override
    {
        // The view works on the session, so it goes before the session is reset.
        view.reset();
        session.resetState();
    }

    // A plain grey picture of w × h pixels shown in a viewer of the given size, in edit mode.
    ImagePreviewView &show(int w = 400, int h = 300, QSize viewSize = QSize(640, 480))
    {
        QImage picture(w, h, QImage::Format_RGB32);
        picture.fill(QColor(128, 128, 128));
        return show(picture, viewSize);
    }
    // The given picture in a viewer of the given size, in edit mode.
    ImagePreviewView &show(const QImage &picture, QSize viewSize)
    {
        const QUrl url = writeFile(m_dir + QStringLiteral("/grey.png"), pngBytes(picture));
        session.open(url, AnalyticsPreviewSource::osOpen, AnalyticsSurface::window);
        view = std::make_unique<ImagePreviewView>(session.fileURL(), session, false);
        view->resize(viewSize);
        view->show();
        // An ASSERT cannot be used in a function that returns a value, so a timeout is recorded
        // here and the test runs on.
        EXPECT_TRUE(waitUntil([this] { return view->model().baseCGImage() != nullptr; }));
        session.setEditing(true);
        QCoreApplication::processEvents();
        return *view;
    }
    ImagePreviewModel &model() const { return view->model(); }
    ImageCanvas &canvas() const { return *view->canvas(); }
    QRectF imageRect() const { return canvas().imageRect(); }
    // A canvas point from fractions of the image.
    QPoint at(double x, double y) const
    {
        // Rounding to a whole point can miss the fraction by up to half a point. With an image
        // rectangle of 400 × 300 at (120, 90), (0.1, 0.1) gives (160, 120).
        const QRectF r = imageRect();
        return QPointF(r.left() + x * r.width(), r.top() + y * r.height()).toPoint();
    }
    void drag(QPoint from, QPoint to, int steps = 5)
    {
        QTest::mousePress(&canvas(), Qt::LeftButton, Qt::NoModifier, from);
        for (int i = 1; i <= steps; ++i) {
            // The last step, i == steps, lands exactly on the end point.
            const QPoint p = from + (to - from) * i / steps;
            // A move names no button as its cause but reports the left one as held, which makes it
            // part of a drag.
            QMouseEvent move(QEvent::MouseMove, QPointF(p), canvas().mapToGlobal(QPointF(p)), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(&canvas(), &move);
        }
        QTest::mouseRelease(&canvas(), Qt::LeftButton, Qt::NoModifier, to);
    }
    void hover(QPoint p)
    {
        QMouseEvent move(QEvent::MouseMove, QPointF(p), canvas().mapToGlobal(QPointF(p)), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&canvas(), &move);
    }
    QImage grab() const { return canvas().grab().toImage().convertToFormat(QImage::Format_RGB32); }

    QString m_dir = makeTempDir();
    ScriptedDialogs dialogs;
    SessionAnalytics analytics;
    // Built from the analytics service, so it must stay declared after analytics.
    DocumentSession session { *analytics.service };
    std::unique_ptr<ImagePreviewView> view;
};

} // namespace tolvane::test
