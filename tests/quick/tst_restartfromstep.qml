// A display that its own stepped handler starts again keeps to its
// interval, and the window's other timers keep firing.
import QtQuick
import QtTest
import Kinetext

// A TestCase is not visible itself: the display is shown on the stage.
Item {
  width: 400
  height: 300

  Item {
    id: stage
    anchors.fill: parent
  }

  TestCase {
    id: testCase
    name: "RestartFromStep"
    when: windowShown

    property int steps: 0
    property int otherTicks: 0

    Kinetext {
      id: display
      parent: stage
      width: 200
      height: 100
      interval: 40
      onStepped: {
        testCase.steps++
        running = false
        running = true
      }
    }

    Timer {
      id: other
      interval: 1
      repeat: true
      onTriggered: testCase.otherTicks++
    }

    function test_restartKeepsToTheInterval() {
      other.start()
      const started = Date.now()
      display.running = true
      tryVerify(() => steps >= 4 && otherTicks >= 20)
      // The first step comes at once, each other one a whole interval after
      // the restart before it (one more for the clock's rounding).
      const most = 2 + Math.floor((Date.now() - started) / display.interval)
      verify(steps <= most, steps + " steps, " + most + " at most")
      verify(display.running)
      display.running = false
      other.stop()
    }
  }
}
