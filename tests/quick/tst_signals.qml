// The three stepping signals, in the order a pass raises them, with the
// properties as the handlers see them.
import QtQuick
import QtTest
import Kinetext

// A TestCase is not visible itself: the displays are shown on the stage.
Item {
  width: 400
  height: 300

  Item {
    id: stage
    anchors.fill: parent
  }

  TestCase {
    id: testCase
    name: "Signals"
    when: windowShown
    width: 300
    height: 200

    property var events: []

    Kinetext {
      id: display
      width: 200
      height: 100
      steps: 3
      interval: 1
      continuous: false
      onBeforeFirstStep: testCase.events.push("before " + currentStep)
      onStepped: testCase.events.push("step " + currentStep)
      onAfterLastStep: testCase.events.push("after " + currentStep + (running ? " running" : ""))
      onRunningChanged: testCase.events.push(running ? "started" : "stopped")
    }

    function init() {
      display.running = false
      display.currentStep = 0
      display.continuous = false
      events = []
    }

    // Starting takes the first step at once; the timer takes the rest; the
    // last step ends the pass, and a display that is not continuous stops.
    function test_onePass() {
      display.running = true
      tryCompare(display, "running", false)
      compare(events, ["started", "step 1",
                       "step 2", "step 3", "after 3 running", "stopped"])
      compare(display.currentStep, 0)
    }

    // A continuous display begins the next pass with beforeFirstStep.
    function test_secondPass() {
      display.continuous = true
      display.running = true
      tryVerify(() => events.indexOf("before 0") >= 0)
      display.running = false
      const after = events.indexOf("after 3 running")
      verify(after > 0)
      compare(events.slice(0, after + 1),
              ["started", "step 1", "step 2", "step 3", "after 3 running"])
      compare(events[after + 1], "before 0")
      compare(events[after + 2], "step 1")
    }

    // A handler that stops the display ends the pass where it is.
    function test_stopInHandler() {
      const stop = () => { if (display.currentStep === 2) display.running = false }
      display.stepped.connect(stop)
      display.running = true
      tryCompare(display, "running", false)
      display.stepped.disconnect(stop)
      compare(display.currentStep, 2)
      compare(events.indexOf("after 3 running"), -1)
    }
  }
}
