#pragma once

namespace quil::python {

class TPythonChart;

// Shows the chart in the viewer program (quilchart) and waits until its window is closed. The
// module itself stays free of the toolkit: the chart goes to the viewer as a stored window
// description, so the window shows exactly this chart, with the viewer's mouse, keys and hover
// readout. Raises RuntimeError without a display or viewer, or when the viewer fails.
void ShowInViewer(TPythonChart& chart);

}  // namespace quil::python
