/*
 * Owns one default-constructed, null QImage for its whole life and hands out a pointer to it.
 */
#include "DiagramRenderer.h"

#include <QImage>

namespace QZV::Renderer {

DiagramRenderer::DiagramRenderer()
    : m_image(std::make_unique<QImage>())
{
}

DiagramRenderer::~DiagramRenderer() = default;

QImage *DiagramRenderer::Image() const
{
    return m_image.get();
}

} // namespace QZV::Renderer
