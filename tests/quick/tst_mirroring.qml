// Under LayoutMirroring, set on the item or inherited, a display shows its
// horizontal choices mirrored, and keeps the values it was given.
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
    name: "Mirroring"
    when: windowShown
    width: 400
    height: 300

    Component {
      id: displayComponent
      Kinetext {
        width: 220
        height: 100
        color: "white"
        fontColor: "black"
        font.pixelSize: 18
        items: ["a long first line", "short"]
        glyphSource: bitmapFolder + "EYE.bmp"
        glyphTransparent: false
        steps: 20
        currentStep: 6
      }
    }
    Component {
      id: mirroringParent
      Item {
        anchors.fill: parent
        LayoutMirroring.enabled: true
        LayoutMirroring.childrenInherit: true
      }
    }

    // Each display stands apart from the others, so that a grab shows its
    // own pixels.
    function sameFrames(a, b) {
      return grabImage(a).equals(grabImage(b))
    }

    function stored() {
      return {scrollDirection: Kinetext.RightToLeft, glyphLayout: Kinetext.GlyphLeft,
              textAlignment: Kinetext.LeftJustify}
    }

    function shown() {
      return {scrollDirection: Kinetext.LeftToRight, glyphLayout: Kinetext.GlyphRight,
              textAlignment: Kinetext.RightJustify}
    }

    function test_mirrored_data() {
      return [
        {tag: "set on the item", inherited: false},
        {tag: "inherited from its parent", inherited: true},
      ]
    }

    function test_mirrored(data) {
      const holder = data.inherited ? createTemporaryObject(mirroringParent, stage) : stage
      const k = createTemporaryObject(displayComponent, holder, stored())
      if (!data.inherited) k.LayoutMirroring.enabled = true
      const plain = createTemporaryObject(displayComponent, stage,
                                          Object.assign({y: 100}, shown()))
      tryVerify(() => sameFrames(k, plain))
      compare(k.scrollDirection, Kinetext.RightToLeft)
      compare(k.glyphLayout, Kinetext.GlyphLeft)
      compare(k.textAlignment, Kinetext.LeftJustify)

      // Mirroring turned off, where it was set, shows the stored values.
      if (data.inherited) holder.LayoutMirroring.enabled = false
      else k.LayoutMirroring.enabled = false
      const unmirrored = createTemporaryObject(displayComponent, stage,
                                               Object.assign({y: 200}, stored()))
      tryVerify(() => sameFrames(k, unmirrored))
      verify(!sameFrames(k, plain))
    }
  }
}
