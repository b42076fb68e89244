import QtQuick 2.8
import "qrc:/js/ThemeGuidebay.js" as ThemeGuidebay

// The marker of the open entry: a small triangle pointing left.
Canvas {
    id: triangle
    objectName: "triangle"

    property int triangleWidth: ThemeGuidebay.triangleMarkerWidth
    property int triangleHeight: ThemeGuidebay.triangleMarkerHeight
    property color strokeStyle: "white"
    property color fillStyle: "white"
    property int lineWidth: 3
    property bool fill: true
    property bool stroke: true
    property real alpha: 1.0

    antialiasing: true

    onLineWidthChanged: requestPaint()
    onFillChanged: requestPaint()
    onStrokeChanged: requestPaint()
    onStrokeStyleChanged: requestPaint()
    onFillStyleChanged: requestPaint()

    onPaint: {
        var ctx = getContext("2d")
        ctx.save()
        ctx.clearRect(0, 0, triangle.width, triangle.height)
        ctx.strokeStyle = triangle.strokeStyle
        ctx.lineWidth = triangle.lineWidth
        ctx.fillStyle = triangle.fillStyle
        ctx.globalAlpha = triangle.alpha
        ctx.lineJoin = "miter"
        ctx.beginPath()
        ctx.translate((triangle.width - triangleWidth) / 2, (triangle.height - triangleHeight) / 2)
        ctx.moveTo(0, triangleHeight / 2)
        ctx.lineTo(triangleWidth, 0)
        ctx.lineTo(triangleWidth, triangleHeight)
        ctx.closePath()
        if (triangle.fill)
            ctx.fill()
        if (triangle.stroke)
            ctx.stroke()
        ctx.restore()
    }
}
