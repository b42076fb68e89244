import QtQuick 2.7
import QtQuick.Controls 2.2
import QtTest 1.2
import Report.Formular 1.0

// The report preview: the page fits the height above its bar, the bar steps
// through the pages, and a new layout with fewer pages returns to page 1.
Item {
    id: root
    width: 800
    height: 500

    Loader {
        id: previewLoader
        width: 800
        height: 500
        source: "qrc:/2e4f2a76-6951-4d64-b0ee-42e59c9b9075/View/ReportPreview.qml"
    }

    Component {
        id: bareCanvas
        FormularHandler { width: 300; height: 300 }
    }

    SignalSpy { id: pressSpy; signalName: "moveActiveChanged" }

    TestCase {
        name: "ReportPreview"
        when: windowShown

        property var preview: previewLoader.item

        function named(name) {
            return findChild(preview, name)
        }

        function threePages() {
            LayoutManager.newLayout()
            while (LayoutManager.pageCount < 3 && LayoutManager.addPage()) {}
            compare(LayoutManager.pageCount, 3)
        }

        function test_pageFitsTheHeightAboveTheBar() {
            var pageHeight = FEManager.scalingHeight
            if (pageHeight > 0) {
                compare(preview.zoomFactor, 446 / pageHeight)
                compare(FEManager.zoomFactor, preview.zoomFactor)
                compare(named("formularHandler").height, Math.floor(pageHeight * 446 / pageHeight))
                compare(named("formularHandler").width, Math.floor(FEManager.scalingWidth * 446 / pageHeight))
            }
            verify(isFinite(FEManager.zoomFactor))
        }

        function test_zoomStaysFiniteWithoutAPageSize() {
            // A preview squeezed to nothing and a page size of 0 leave the last scale.
            var before = preview.zoomFactor
            previewLoader.height = 0
            verify(isFinite(preview.zoomFactor) && preview.zoomFactor > 0)
            verify(isFinite(FEManager.zoomFactor) && FEManager.zoomFactor > 0)
            previewLoader.height = 500
            compare(preview.zoomFactor, before)
        }

        function test_navigation() {
            threePages()
            LayoutManager.currentIndex = 1
            var previous = named("previousButton")
            var next = named("nextButton")
            compare(named("currentPageLabel").text, "1/3")
            verify(!previous.enabled)
            verify(next.enabled)
            mouseClick(next)
            compare(LayoutManager.currentIndex, 2)
            compare(named("currentPageLabel").text, "2/3")
            verify(previous.enabled)
            mouseClick(next)
            compare(LayoutManager.currentIndex, 3)
            verify(!next.enabled)
            mouseClick(previous)
            compare(LayoutManager.currentIndex, 2)
        }

        function test_fewerPagesReturnToPageOne() {
            threePages()
            LayoutManager.currentIndex = 3
            LayoutManager.newLayout()
            compare(LayoutManager.pageCount, 1)
            compare(LayoutManager.currentIndex, 1)
            verify(!named("previousButton").enabled)
            verify(!named("nextButton").enabled)
        }

        // A press on a bare canvas tells the canvas (moveActive) and a drag over it
        // draws the selection frame in the design state; over the preview neither
        // happens. The bare canvas shows that the check sees a press that gets through.
        function test_clicksDoNotReachTheCanvas_data() {
            return [
                { tag: "preview", bare: false, reaches: false },
                { tag: "bare canvas", bare: true, reaches: true }
            ]
        }

        function test_clicksDoNotReachTheCanvas(data) {
            threePages()
            LayoutManager.currentIndex = 2
            SelectorManager.visible = false
            var canvas = data.bare ? createTemporaryObject(bareCanvas, root) : named("formularHandler")
            verify(canvas !== null)
            pressSpy.target = canvas
            pressSpy.clear()
            mousePress(canvas, 20, 20)
            for (var step = 1; step <= 6; ++step)
                mouseMove(canvas, 20 + 15 * step, 20 + 15 * step)
            mouseRelease(canvas, 110, 110)
            compare(pressSpy.count > 0, data.reaches)
            compare(SelectorManager.visible, data.reaches)
            compare(LayoutManager.currentIndex, 2)
            SelectorManager.visible = false
        }
    }
}
