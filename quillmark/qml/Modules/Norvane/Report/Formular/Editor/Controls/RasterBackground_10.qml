import QtQuick 2.9
import QtQuick.Controls 2.2
import Norvane.Components.Definitions 1.0 as QZVDefinitions

// The editor's grid behind a page: 5 mm cells (a forty-second of the page
// width) and a frame at the page margin, all scaled by `rasterScale`. Its user
// sets colour, line width and scale and asks for repaints.
Canvas {
    id: rasterCanvas

    property real start_x: 0
    property real start_y: 0
    property real end_x: FEManager.scalingWidth
    property real end_y: FEManager.scalingHeight
    property real lineWidth
    property real rasterScale
    property color drawColor

    objectName: "rasterCanvas"
    anchors.fill: parent
    antialiasing: true

    transform: Scale {
        id: rasterCanvasTransform
        xScale: rasterCanvas.rasterScale
        yScale: rasterCanvas.rasterScale
    }

    onPaint: {
        var ctx = getContext("2d")
        ctx.strokeStyle = drawColor
        ctx.lineWidth = lineWidth
        ctx.beginPath()

        var step = FEManager.scalingWidth / 42
        var yEnd = end_y
        var position = 0
        for (var i = 0; i <= 42; ++i) {
            ctx.moveTo(position, start_y)
            ctx.lineTo(position, yEnd)
            position += step
        }
        var xEnd = end_x
        position = 0
        for (i = 0; i <= 59.4; ++i) {
            ctx.moveTo(start_x, position)
            ctx.lineTo(xEnd, position)
            position += step
        }
        ctx.stroke()

        ctx.strokeStyle = drawColor
        ctx.lineWidth = lineWidth + 1
        ctx.beginPath()
        ctx.moveTo(start_x + FEManager.scalingMargin, start_y + FEManager.scalingMargin)
        ctx.lineTo(FEManager.scalingMargin, end_y - FEManager.scalingMargin)
        ctx.lineTo(end_x - FEManager.scalingMargin, end_y - FEManager.scalingMargin)
        ctx.lineTo(end_x - FEManager.scalingMargin, FEManager.scalingMargin)
        ctx.lineTo(FEManager.scalingMargin, FEManager.scalingMargin)
        ctx.stroke()
    }
}
