// The exercise panel and predict mode on the page. What they show is what the core says:
// the exercise and the score in the state, the checks and verdicts in the lines its
// commands print; answers go to the core as the driver's commands.
import { tr } from "./texts.js";

const kHex = /^[0-9A-Fa-f]{1,4}$/;

// "check NAME passed" / "check NAME failed: WHAT" into [name, failure or null].
function check_result(line) {
  const body = line.slice("check ".length);
  if (body.endsWith(" passed")) return [body.slice(0, -" passed".length), null];
  const at = body.indexOf(" failed: ");
  return [body.slice(0, at), body.slice(at + " failed: ".length)];
}

export class ExercisePanel {
  constructor() {
    this.panel = document.getElementById("exercise-panel");
    this.results = [];
    this.shown = null;
  }

  // Keeps the check lines of a command's output; the rest are the page's boxes.
  take_checks(lines) {
    const checks = lines.filter((line) => line.startsWith("check "));
    if (checks.length) this.results = checks.map(check_result);
    return lines.filter((line) => !line.startsWith("check "));
  }

  show(state) {
    const exercise = state.exercise;
    const key = JSON.stringify([exercise, this.results, document.documentElement.lang]);
    if (key === this.shown) return;
    this.shown = key;
    this.panel.hidden = !exercise;
    if (!exercise) return;
    document.getElementById("exercise-title").textContent = exercise.title;
    const text = document.getElementById("exercise-text");
    text.replaceChildren(...exercise.text.map((paragraph) => {
      const p = document.createElement("p");
      p.textContent = paragraph;
      return p;
    }));
    const list = document.getElementById("exercise-results");
    list.replaceChildren(...this.results.map(([name, failure]) => {
      const item = document.createElement("li");
      item.className = failure === null ? "passed" : "failed";
      item.textContent = failure === null ? tr("%1: σωστό", name) : tr("%1: λάθος: %2", name, failure);
      return item;
    }));
  }

  forget_results() {
    this.results = [];
  }
}

export class PredictPanel {
  // `answer(line)` gives the core a command and shows its result.
  constructor(answer) {
    this.answer = answer;
    this.panel = document.getElementById("predict");
    this.choices = document.getElementById("prediction-choices");
    this.value = document.getElementById("prediction-value");
    this.verdict = document.getElementById("prediction-verdict");
    for (let k = 1; k <= 4; ++k) {
      const button = document.createElement("button");
      button.id = `prediction-choice-${k}`;
      button.addEventListener("click", () => this.answer(`answer ${k}`));
      this.choices.appendChild(button);
    }
    this.value.addEventListener("keydown", (event) => {
      if (event.key !== "Enter") return;
      event.preventDefault();
      const text = this.value.value.trim();
      if (!kHex.test(text)) {
        this.verdict.textContent = tr("Λάθος δεκαεξαδικός αριθμός.");
        return;
      }
      this.value.value = "";
      this.answer(`answer-value ${text}`);
    });
  }

  // Keeps the verdict of an answer; the rest are the page's boxes.
  take_verdict(lines) {
    for (const line of lines) {
      if (line === "prediction right") this.verdict.textContent = tr("Σωστά!");
      else if (line.startsWith("prediction wrong: "))
        this.verdict.textContent = tr("Λάθος: σωστό ήταν το %1",
          line.slice("prediction wrong: ".length));
    }
    return lines.filter((line) => !line.startsWith("prediction "));
  }

  show(state) {
    this.panel.hidden = !state.predict;
    if (!state.predict) {
      this.verdict.textContent = "";
      return;
    }
    const asked = state.prediction.length > 0;
    document.getElementById("prediction-question").textContent =
      asked ? tr("Ποια μεταφορά γίνεται τώρα;") : "";
    [...this.choices.children].forEach((button, i) => {
      button.hidden = !asked;
      button.textContent = asked ? `${i + 1}  ${state.prediction[i]}` : "";
    });
    const item = state.view.value_question;
    document.getElementById("prediction-value-question").textContent =
      item ? tr("Ποια τιμή θα έχει το %1 μετά την εντολή;", item) : "";
    this.value.hidden = !item;
    const [right, of] = state.score.split("/");
    document.getElementById("prediction-score").textContent = tr("σωστές %1 από %2", right, of);
  }
}
