#!/usr/bin/python3
"""Draws a surface from numpy arrays with the quilchart module and writes it as PNG and SVG."""
import numpy as np
import quilchart

# Heights on a grid: z[i, j] is the height at x[j], y[i], as numpy.meshgrid lays them out.
x = np.linspace(-3, 3, 160)
y = np.linspace(-2, 2, 110)
X, Y = np.meshgrid(x, y)
z = np.sin(2 * X) * np.cos(3 * Y) * np.exp(-(X**2 + Y**2) / 5)
z[(X - 1.5) ** 2 + (Y + 0.5) ** 2 < 0.2] = np.nan  # NaN leaves a hole

chart = quilchart.surface(z, x, y, title="Damped ripples", palette="rainbow",
                          view=(330, 340), zoom=85, size=(800, 600))
chart.save("ripples.png")  # or .svg, .pdf
chart.save("ripples.svg")
pixels = chart.to_array()  # (600, 800, 4) RGBA
print("drew", z.shape, "as", pixels.shape)
