"""A speech server for Orca that writes every utterance to a file instead of sound.

Orca loads it by module name (settings: speechServerFactory). The file is named by the
environment variable ZELMORA_SPEECH_LOG; each utterance is one line, with a leading "!" when
it interrupted what was being said.
"""

import os
import threading

from orca import speechserver


class SpeechServer(speechserver.SpeechServer):
    _active = None
    _lock = threading.Lock()

    @staticmethod
    def getFactoryName():
        return "Zelmora speech file"

    @staticmethod
    def getSpeechServers():
        return [SpeechServer._server()]

    @staticmethod
    def getSpeechServer(info=None):
        return SpeechServer._server()

    @staticmethod
    def shutdownActiveServers():
        SpeechServer._active = None

    @staticmethod
    def _server():
        if SpeechServer._active is None:
            SpeechServer._active = SpeechServer()
        return SpeechServer._active

    def __init__(self):
        super().__init__()
        self._path = os.environ.get("ZELMORA_SPEECH_LOG", "speech.log")

    def _write(self, text, interrupt=False):
        if text is None:
            return
        line = " ".join(str(text).split())
        if not line:
            return
        with SpeechServer._lock, open(self._path, "a", encoding="utf-8") as out:
            out.write(("! " if interrupt else "  ") + line + "\n")

    def getInfo(self):
        return [self.getFactoryName(), "file"]

    def getVoiceFamilies(self):
        return []

    def speak(self, text=None, acss=None, interrupt=True):
        self._write(text, interrupt)

    def speakCharacter(self, character, acss=None):
        self._write(character)

    def speakKeyEvent(self, event, acss=None):
        # Key echo is off in the walk's settings; a key that still reaches here is written by name.
        name = getattr(event, "event_string", None)
        self._write(name)

    def sayAll(self, utteranceIterator, progressCallback):
        for context, acss in utteranceIterator:
            self._write(context.utterance)
            progressCallback(context, speechserver.SayAllContext.COMPLETED)

    def stop(self):
        pass

    def shutdown(self):
        SpeechServer._active = None

    def reset(self, text=None, acss=None):
        pass
