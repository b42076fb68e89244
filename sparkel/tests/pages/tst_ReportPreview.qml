import QtQuick 2.7
import QtQuick.Controls 2.2
import QtTest 1.2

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

        function test_clicksDoNotReachTheCanvas() {
            threePages()
            LayoutManager.currentIndex = 2
            mouseClick(named("formularHandler"))
            compare(LayoutManager.currentIndex, 2)
        }
    }
}
